<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvane® Qt Wallet</source>
        <translation>Quorvane® Qt Wallet について</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quorvane® Core - Wallet&lt;/b&gt; version</source>
        <translation>&lt;b&gt;Quorvane® Core - ウォレット&lt;/b&gt; バージョン</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright © 2014-2025 The Quorvane developers&lt;/p&gt;
&lt;p&gt;Quorvane® and the Quorvane logo are trademarks of the Quorvane developers.&lt;/p&gt;
&lt;p&gt;For help and support visit &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;color:#4fd998; text-decoration:underline;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;
&lt;p&gt;This is experimental software.&lt;/p&gt;
&lt;p&gt;Distributed under the MIT software license, see the accompanying file COPYING or https://opensource.org/licenses/MIT.&lt;/p&gt;
&lt;p&gt;This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit (https://www.openssl.org/), the secp256k1 library of elliptic-curve cryptography and the miniupnpc library of UPnP port mapping written by Thomas Bernard.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright © 2014-2025 Quorvane 開発者&lt;/p&gt;
&lt;p&gt;Quorvane® および Quorvane のロゴは Quorvane 開発者の商標です。&lt;/p&gt;
&lt;p&gt;ヘルプとサポートは &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;color:#4fd998; text-decoration:underline;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt; をご覧ください。&lt;/p&gt;
&lt;p&gt;これは実験的なソフトウェアです。&lt;/p&gt;
&lt;p&gt;MIT ソフトウェアライセンスの下で配布されています。同梱の COPYING ファイルまたは https://opensource.org/licenses/MIT を参照してください。&lt;/p&gt;
&lt;p&gt;この製品には、OpenSSL Toolkit (https://www.openssl.org/) で使用するために OpenSSL Project が開発したソフトウェア、楕円曲線暗号ライブラリ secp256k1、および Thomas Bernard 氏が作成した UPnP ポートマッピングライブラリ miniupnpc が含まれています。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Copy &amp;Label</source>
        <translation>ラベルをコピー(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>アドレス帳</translation>
    </message>
    <message>
        <source>These are your Quorvane addresses for receiving. You may want to give a different one to each sender or source so you can keep track of how and from whom you received each transaction. You can visit </source>
        <translation>これらは受け取り用の Quorvane アドレスです。送金者や入金元ごとに別のアドレスを渡すと、どのトランザクションを誰からどのように受け取ったかを把握できます。詳しくは </translation>
    </message>
    <message>
        <source> to gain familiarity with receiving Quorvane.</source>
        <translation> をご覧いただき、Quorvane の受け取り方法をご確認ください。</translation>
    </message>
    <message>
        <source>Double-click to edit Quorvane account address or label</source>
        <translation>ダブルクリックで Quorvane アドレスまたはラベルを編集</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>新しいアドレス(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new Quorvane account address</source>
        <translation>新しい Quorvane アドレスを作成</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>アドレスをコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the currently selected Quorvane account address to the system clipboard</source>
        <translation>選択中の Quorvane アドレスをクリップボードにコピー</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>QR コードを表示(&amp;Q)</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>メッセージに署名(&amp;M)</translation>
    </message>
    <message>
        <source>Sign a message to prove you own an Quorvane account address</source>
        <translation>Quorvane アドレスの所有を証明するためにメッセージに署名</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>メッセージを検証(&amp;V)</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified Quorvane account address</source>
        <translation>メッセージが指定の Quorvane アドレスで署名されたことを検証</translation>
    </message>
    <message>
        <source>&amp;Stake For Charity</source>
        <translation>チャリティーにステーク(&amp;S)</translation>
    </message>
    <message>
        <source>Stake for charity</source>
        <translation>チャリティーにステーク</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete the currently selected Quorvane account address from the list</source>
        <translation>選択中の Quorvane アドレスを一覧から削除</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>アドレス帳データのエクスポート</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>エクスポートエラー</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>ファイル %1 に書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(ラベルなし)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Enter your Quorvane password :</source>
        <translation>Quorvane のパスワードを入力:</translation>
    </message>
    <message>
        <source>New Quorvane password :</source>
        <translation>新しい Quorvane パスワード:</translation>
    </message>
    <message>
        <source>Repeat new Quorvane password :</source>
        <translation>新しい Quorvane パスワードを再入力:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Serves to disable sending Quorvane if your OS account is compromised.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;OS のアカウントが侵害された場合に Quorvane の送金を防ぎます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlock for staking only (not sending).</source>
        <translation>ステーキング専用にロック解除 (送金不可)。</translation>
    </message>
    <message>
        <source>Enter the new password for your Quorvane.&lt;br/&gt;Please use a password of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Quorvane ウォレットの新しいパスワードを入力してください。&lt;br/&gt;&lt;b&gt;10 文字以上のランダムな文字&lt;/b&gt;、または&lt;b&gt;8 語以上の単語&lt;/b&gt;からなるパスワードを使用してください。</translation>
    </message>
    <message>
        <source>Encrypt your Quorvane</source>
        <translation>Quorvane ウォレットを暗号化</translation>
    </message>
    <message>
        <source>This operation needs your password to unlock your Quorvane.</source>
        <translation>この操作には Quorvane ウォレットのロックを解除するパスワードが必要です。</translation>
    </message>
    <message>
        <source>Unlock your Quorvane</source>
        <translation>Quorvane ウォレットのロックを解除</translation>
    </message>
    <message>
        <source>Change your Quorvane password</source>
        <translation>Quorvane のパスワードを変更</translation>
    </message>
    <message>
        <source>Enter the old and new password for your Quorvane.</source>
        <translation>Quorvane ウォレットの古いパスワードと新しいパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Confirm Quorvane encryption</source>
        <translation>Quorvane ウォレットの暗号化の確認</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your Quorvane and lose your password, you will &lt;b&gt;LOSE ALL OF YOUR QUORVANE&lt;/b&gt;!</source>
        <translation>警告: Quorvane ウォレットを暗号化してパスワードを紛失すると、&lt;b&gt;すべての QUORVANE を失います&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your Quorvane?</source>
        <translation>Quorvane ウォレットを暗号化してもよろしいですか?</translation>
    </message>
    <message>
        <source>Quorvane encryption failed</source>
        <translation>Quorvane ウォレットの暗号化に失敗しました</translation>
    </message>
    <message>
        <source>The supplied passwords do not match.</source>
        <translation>入力されたパスワードが一致しません。</translation>
    </message>
    <message>
        <source>Quorvane encrypted</source>
        <translation>Quorvane ウォレットを暗号化しました</translation>
    </message>
    <message>
        <source>Quorvane will close now to finish the encryption process. Remember that encrypting your Quorvane cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>暗号化を完了するため、Quorvane を終了します。ウォレットを暗号化しても、コンピューターに感染したマルウェアによるコインの盗難を完全には防げないことにご注意ください。</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet.dat file should be replaced with the newly generated, encrypted wallet.dat file. </source>
        <translation>重要: 以前に作成した wallet.dat ファイルのバックアップは、新しく生成された暗号化済みの wallet.dat ファイルに置き換えてください。 </translation>
    </message>
    <message>
        <source>Quorvane encryption failed due to an internal error. Your wallet.dat was not encrypted.</source>
        <translation>内部エラーにより Quorvane ウォレットの暗号化に失敗しました。wallet.dat は暗号化されていません。</translation>
    </message>
    <message>
        <source>Quorvane unlock failed</source>
        <translation>Quorvane ウォレットのロック解除に失敗しました</translation>
    </message>
    <message>
        <source>The password entered for your Quorvane decryption was incorrect.</source>
        <translation>Quorvane ウォレットの復号用に入力されたパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>Quorvane password was successfully changed.</source>
        <translation>Quorvane のパスワードを変更しました。</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>警告: Caps Lock キーがオンになっています!</translation>
    </message>
    <message>
        <source>These older copies of the wallet in the data directory still hold its keys unencrypted: %1.</source>
        <translation>データディレクトリにある次の古いウォレットのコピーには、まだ暗号化されていない鍵が残っています: %1。</translation>
    </message>
    <message>
        <source>The wallet file could not be written (%1), as when the disk is full. The password is not changed: the old one stays in force. Free disk space, then try again.</source>
        <translation>ウォレットファイルを書き込めませんでした (%1)。ディスクがいっぱいのときと同じです。パスワードは変更されていません: 古いパスワードが引き続き有効です。ディスクの空き容量を確保してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>QLabel { color: #266C3F; }
</source>
        <translation>QLabel { color: #266C3F; }
</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>ブロックへ移動</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>ブロック高:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>ブロックハッシュ:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>ブロックのマークル:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>ブロックの nNonce:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>ブロックの nBits:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>ブロックのタイムスタンプ:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>ブロックの難易度:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Block Hashrate:</source>
        <translation>ブロックのハッシュレート:</translation>
    </message>
    <message>
        <source>0000 KH/s</source>
        <translation>0000 KH/s</translation>
    </message>
    <message>
        <source>TX Information</source>
        <translation>トランザクション情報</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>トランザクション ID:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>出力額:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>手数料:</translation>
    </message>
    <message>
        <source>For more detailed information,&lt;br /&gt;please visit &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#000000;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;</source>
        <translation>詳しい情報は、&lt;br /&gt;&lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#000000;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt; をご覧ください</translation>
    </message>
    <message>
        <source>No such transaction</source>
        <translation>該当するトランザクションはありません</translation>
    </message>
    <message>
        <source>Not a transaction ID</source>
        <translation>トランザクション ID ではありません</translation>
    </message>
    <message>
        <source>Unknown: an input&apos;s transaction is not found</source>
        <translation>不明: 入力のトランザクションが見つかりません</translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>ネットワーク警告</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>コインコントロール</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>数量:</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>バイト:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>金額:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>優先度:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>手数料:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>少額出力:</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>手数料差引後:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>お釣り:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>すべて選択/解除</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>ツリー表示</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>リスト表示</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>承認数</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>承認済み</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先度</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>アドレスをコピー</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>ラベルをコピー</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>金額をコピー</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>トランザクション ID をコピー</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>数量をコピー</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>手数料をコピー</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>手数料差引後の額をコピー</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>バイト数をコピー</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>優先度をコピー</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>少額出力をコピー</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>お釣りをコピー</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>high</source>
        <translation>高</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>やや高</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>やや低</translation>
    </message>
    <message>
        <source>low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>トランザクションのサイズが 10000 バイトを超えると、このラベルは赤くなります。

 その場合、1 kB あたり %1 以上の手数料が必要です。

 入力 1 つにつき +/- 1 バイトの誤差があります。</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>優先度の高いトランザクションほどブロックに取り込まれやすくなります。

優先度が「中」より低いと、このラベルは赤くなります。

 その場合、1 kB あたり %1 以上の手数料が必要です。</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>いずれかの受取人の受取額が %1 未満の場合、このラベルは赤くなります。

 その場合、%2 以上の手数料が必要です。 

 最低中継手数料の 0.546 倍未満の金額は DUST (ダスト) と表示されます。</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>お釣りが %1 未満の場合、このラベルは赤くなります。

 その場合、%2 以上の手数料が必要です。</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(ラベルなし)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(お釣り)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>%1 (%2) からのお釣り</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>New receiving address</source>
        <translation>新しい受取用アドレス</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>新しい送金用アドレス</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>受取用アドレスの編集</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>送金用アドレスの編集</translation>
    </message>
    <message>
        <source>Edit Address</source>
        <translation>アドレスの編集</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>ラベル(&amp;L)</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>このアドレス帳エントリに関連付けられたラベル</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>アドレス(&amp;A)</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>このアドレス帳エントリに関連付けられたアドレス。変更できるのは送金用アドレスだけです。</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid Quorvane address.</source>
        <translation>入力されたアドレス &quot;%1&quot; は有効な Quorvane アドレスではありません。</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>入力されたアドレス &quot;%1&quot; はすでにアドレス帳にあります。</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>ウォレットのロックを解除できませんでした。</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>新しい鍵の生成に失敗しました。</translation>
    </message>
</context>
<context>
    <name>GUIUtil::HelpMessageBox</name>
    <message>
        <source>Quorvane-Qt</source>
        <translation>Quorvane-Qt</translation>
    </message>
    <message>
        <source>version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>使い方:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>コマンドラインオプション</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>UI オプション</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>言語を設定 (例: &quot;de_DE&quot;) (既定値: システムのロケール)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>最小化して起動</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>起動時にスプラッシュ画面を表示 (既定値: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>メイン(&amp;M)</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 0.0001 recommended.</source>
        <translation>トランザクションを素早く処理してもらうための任意の手数料 (kB あたり) です。大半は 1 kB で、推奨額は 0.0001 です。</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>トランザクション手数料を払う(&amp;F)</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>予備額はステーキングに参加しないため、いつでも使えます。</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>予備額</translation>
    </message>
    <message>
        <source>Automatically start Quorvane after logging in to the system.</source>
        <translation>システムへのログイン後に Quorvane を自動的に起動します。</translation>
    </message>
    <message>
        <source>&amp;Start Quorvane on system login</source>
        <translation>システムへのログイン時に Quorvane を起動(&amp;S)</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>終了時にブロックとアドレスのデータベースを切り離します。別のデータディレクトリへ移動できるようになりますが、終了に時間がかかります。ウォレットは常に切り離されます。</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>ネットワーク(&amp;N)</translation>
    </message>
    <message>
        <source>Automatically open the Quorvane client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>ルーターの Quorvane クライアント用ポートを自動的に開きます。ルーターが UPnP に対応し、有効になっている場合にのみ機能します。</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>UPnP でポートをマッピング(&amp;U)</translation>
    </message>
    <message>
        <source>Connect to the Quorvane network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>SOCKS プロキシ経由で Quorvane ネットワークに接続します (例: Tor 経由で接続する場合)。</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>プロキシの IP(&amp;I):</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>プロキシの IP アドレス (例: 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>ポート(&amp;P):</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>プロキシのポート (例: 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>SOCKS バージョン(&amp;V):</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>プロキシの SOCKS バージョン (例: 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>ウィンドウを最小化したらトレイアイコンだけを表示します。</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>タスクバーではなくトレイに最小化(&amp;M)</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>ウィンドウを閉じたときにアプリケーションを終了せず最小化します。このオプションが有効な場合、メニューで「終了」を選んだときにだけアプリケーションが終了します。</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>閉じるときに最小化(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>表示(&amp;D)</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>ユーザーインターフェースの言語(&amp;L):</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting Quorvane.</source>
        <translation>ここでユーザーインターフェースの言語を設定できます。この設定は Quorvane の再起動後に有効になります。</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>金額の表示単位(&amp;U):</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>インターフェースとコインの送金時に表示する既定の単位を選択します。</translation>
    </message>
    <message>
        <source>Whether to show Quorvane addresses in the transaction list or not.</source>
        <translation>トランザクション一覧に Quorvane アドレスを表示するかどうか。</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>コインコントロール機能を表示するかどうか。</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>適用(&amp;A)</translation>
    </message>
    <message>
        <source>default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting Quorvane.</source>
        <translation>この設定は Quorvane の再起動後に有効になります。</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>入力されたプロキシアドレスは無効です。</translation>
    </message>
    <message>
        <source>The supplied proxy port is invalid.</source>
        <translation>入力されたプロキシポートは無効です。</translation>
    </message>
    <message>
        <source>English</source>
        <comment>the name of this translation&apos;s language, written in that language</comment>
        <translation>日本語</translation>
    </message>
    <message>
        <source>De&amp;tach databases at shutdown</source>
        <translation>終了時にデータベースを切り離す(&amp;T)</translation>
    </message>
    <message>
        <source>Connect &amp;through SOCKS proxy:</source>
        <translation>SOCKS プロキシ経由で接続(&amp;T):</translation>
    </message>
    <message>
        <source>Display addresses in &amp;transaction list</source>
        <translation>トランザクション一覧にアドレスを表示(&amp;T)</translation>
    </message>
    <message>
        <source>Display coin control &amp;features (experts only!)</source>
        <translation>コインコントロール機能を表示 (上級者向け!)(&amp;F)</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>out of sync</source>
        <translation>未同期</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Quorvane Balance&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quorvane の残高&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The displayed information may be out of date.&lt;br /&gt; Your software automatically synchronizes with the Quorvane network,&lt;br /&gt; but this process has not completed yet. Please be patient while it does.</source>
        <translation>表示されている情報は古い可能性があります。&lt;br /&gt; ソフトウェアは Quorvane ネットワークと自動的に同期しますが、&lt;br /&gt; その処理はまだ完了していません。完了するまでしばらくお待ちください。</translation>
    </message>
    <message>
        <source>Your current spendable Quorvane balance</source>
        <translation>現在使用可能な Quorvane の残高</translation>
    </message>
    <message>
        <source>Total of Quorvane that are presently locked earning network rewards 
 and do not yet count toward your spendable balance</source>
        <translation>ネットワーク報酬を得るために現在ロックされている Quorvane の合計で、
 まだ使用可能な残高には含まれません</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured 
 and do not count towards your spendable balance</source>
        <translation>まだ成熟していない採掘残高で、
 使用可能な残高には含まれません</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed 
 and do not yet count toward the spendable balance</source>
        <translation>まだ承認されていないトランザクションの合計で、
 まだ使用可能な残高には含まれません</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>未成熟:</translation>
    </message>
    <message>
        <source>Your current total Quorvane balance</source>
        <translation>現在の Quorvane の総残高</translation>
    </message>
    <message>
        <source>Spendable:</source>
        <translation>使用可能:</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>ステーク:</translation>
    </message>
    <message>
        <source>Unconfirmed:</source>
        <translation>未承認:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed  
 and do not yet count toward the spendable balance</source>
        <translation>まだ承認されていないトランザクションの合計で、  
 まだ使用可能な残高には含まれません</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>合計:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Recent Transactions&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;最近のトランザクション&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The displayed information may be out of date.&lt;br /&gt;Your software automatically synchronizes with the Quorvane network after a connection is established,&lt;br /&gt; but this process has not completed yet. Please be patient while it does.</source>
        <translation>表示されている情報は古い可能性があります。&lt;br /&gt;ソフトウェアは接続が確立されると Quorvane ネットワークと自動的に同期しますが、&lt;br /&gt; その処理はまだ完了していません。完了するまでしばらくお待ちください。</translation>
    </message>
    <message>
        <source>Quorvane not encrypted</source>
        <translation>Quorvane ウォレットは暗号化されていません</translation>
    </message>
    <message>
        <source>Click &apos;Settings&apos; then &apos;Encrypt your Quorvane&apos; in the menu bar to encrypt.</source>
        <translation>暗号化するには、メニューバーの「設定」から「Quorvane ウォレットを暗号化」をクリックしてください。</translation>
    </message>
    <message>
        <source>Unlock your Quorvane</source>
        <translation>Quorvane ウォレットのロックを解除</translation>
    </message>
    <message>
        <source>Unlock and send transactions will automatically be signed without again prompting for your password until locked or closed. &lt;br /&gt;You will be mining to earn network rewards if you have any mature balance. &lt;br /&gt;Automatic donation of network rewards will be possible, if enabled under &apos;Charity&apos;.</source>
        <translation>ロックを解除すると、ロックするか終了するまで、送金するトランザクションはパスワードを再入力せずに自動的に署名されます。&lt;br /&gt;成熟した残高があれば、採掘してネットワーク報酬を得られます。&lt;br /&gt;「チャリティー」で有効にしていれば、ネットワーク報酬を自動的に寄付できます。</translation>
    </message>
    <message>
        <source>Unlock and send transactions will automatically be signed without again prompting for your password until locked or closed. &lt;br /&gt;You will be mining to earn network rewards if you have any mature balance. &lt;br /&gt;Brevalune donations of network rewards will be possible, if enabled under &apos;Charity.&apos;</source>
        <translation>ロックを解除すると、ロックするか終了するまで、送金するトランザクションはパスワードを再入力せずに自動的に署名されます。&lt;br /&gt;成熟した残高があれば、採掘してネットワーク報酬を得られます。&lt;br /&gt;「チャリティー」で有効にしていれば、Brevalune でネットワーク報酬を寄付できます。</translation>
    </message>
    <message>
        <source>Lock your Quorvane</source>
        <translation>Quorvane ウォレットをロック</translation>
    </message>
    <message>
        <source>Lock and send transactions will prompt you for your passowrd. &lt;br /&gt;You will not earn network rewards while locked and can not automatically donate them.</source>
        <translation>ロックすると、送金時にパスワードの入力を求められます。&lt;br /&gt;ロック中はネットワーク報酬を得られず、報酬を自動的に寄付することもできません。</translation>
    </message>
    <message>
        <source>Lock and send transactions will prompt you for your passowrd. &lt;br /&gt;You will not earn network rewards while locked and can not automatically donate them with Brevalune.</source>
        <translation>ロックすると、送金時にパスワードの入力を求められます。&lt;br /&gt;ロック中はネットワーク報酬を得られず、Brevalune で報酬を自動的に寄付することもできません。</translation>
    </message>
    <message>
        <source>Please wait and allow more peers to connect</source>
        <translation>ほかのピアとの接続が増えるまでお待ちください</translation>
    </message>
    <message>
        <source>Please wait and allow a stronger connection to the Quorvane network.</source>
        <translation>Quorvane ネットワークとの接続が安定するまでお待ちください。</translation>
    </message>
    <message>
        <source>Please wait and allow full sync</source>
        <translation>完全に同期するまでお待ちください</translation>
    </message>
    <message>
        <source>Full network synchronization can take a long time. &lt;br /&gt;Please allow this software to run as often as possible and finish the process.</source>
        <translation>ネットワークとの完全な同期には長い時間がかかることがあります。&lt;br /&gt;処理を完了できるよう、このソフトウェアをできるだけ頻繁に実行してください。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>not an https address: %1</source>
        <translation>https のアドレスではありません: %1</translation>
    </message>
    <message>
        <source>no reply within %1 seconds</source>
        <translation>%1 秒以内に応答がありません</translation>
    </message>
    <message>
        <source>reply larger than %1 bytes</source>
        <translation>応答が %1 バイトを超えています</translation>
    </message>
</context>
<context>
    <name>RPCConsole</name>
    <message>
        <source>Quorvane - Debug window</source>
        <translation>Quorvane - デバッグウィンドウ</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>該当なし</translation>
    </message>
    <message>
        <source>Quorvane Core Wallet</source>
        <translation>Quorvane Core ウォレット</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>クライアント名</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>クライアントのバージョン</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>使用中の OpenSSL のバージョン</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>ビルド日</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>起動日時</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>接続数</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>テストネット</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>ブロックチェーン</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>現在のブロック数</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>推定総ブロック数</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>最終ブロックの時刻</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>デバッグログファイル</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Open the Quorvane debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>現在のデータディレクトリにある Quorvane のデバッグログファイルを開きます。ログファイルが大きい場合は数秒かかることがあります。</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>コマンドラインオプション</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>表示(&amp;S)</translation>
    </message>
    <message>
        <source>Show the Quorvane-Qt help message to get a list with possible Quorvane command-line options.</source>
        <translation>Quorvane-Qt のヘルプメッセージを表示し、使用できる Quorvane のコマンドラインオプションの一覧を確認します。</translation>
    </message>
    <message>
        <source> &amp;Information </source>
        <translation> 情報(&amp;I) </translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>コンソールをクリア</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>コンソール(&amp;C)</translation>
    </message>
    <message>
        <source>Welcome to the Quorvane RPC console.</source>
        <translation>Quorvane RPC コンソールへようこそ。</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>上下の矢印キーで履歴を移動し、&lt;b&gt;Ctrl-L&lt;/b&gt; で画面をクリアします。</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>&lt;b&gt;help&lt;/b&gt; と入力すると、使用できるコマンドの概要が表示されます。</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>コインの送金</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>コインコントロール機能</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>入力...</translation>
    </message>
    <message>
        <source>automatically selected</source>
        <translation>自動選択</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>残高が不足しています!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>数量:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>バイト:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>金額:</translation>
    </message>
    <message>
        <source>0.00 QRV</source>
        <translation>0.00 QRV</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>優先度:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>手数料:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>少額出力:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>手数料差引後:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>お釣り</translation>
    </message>
    <message>
        <source>custom change address</source>
        <translation>お釣り用アドレスを指定</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>複数の受取人に一度に送金</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>受取人を追加(&amp;R)</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>トランザクションの入力欄をすべて削除</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>残高:</translation>
    </message>
    <message>
        <source>123.456 QRV</source>
        <translation>123.456 QRV</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>送金を確認</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>送金(&amp;E)</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Quorvane アドレスを入力 (例: EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>数量をコピー</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>金額をコピー</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>手数料をコピー</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>手数料差引後の額をコピー</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>バイト数をコピー</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>優先度をコピー</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>少額出力をコピー</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>お釣りをコピー</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; を %2 (%3) へ</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>%1 を送金してもよろしいですか?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> と </translation>
    </message>
    <message>
        <source>The change goes to %1, an address this wallet does not own.</source>
        <translation>お釣りは %1 に送られます。このアドレスはこのウォレットのものではありません。</translation>
    </message>
    <message>
        <source>Confirm Send Quorvane</source>
        <translation>Quorvane の送金を確認</translation>
    </message>
    <message>
        <source>Confirm custom change address</source>
        <translation>お釣り用アドレスの確認</translation>
    </message>
    <message>
        <source>The change of this payment goes to %1, which is not an address of this wallet: whoever holds its key receives it. Send the change there?</source>
        <translation>この支払いのお釣りは %1 に送られますが、これはこのウォレットのアドレスではありません。その鍵を持つ人がお釣りを受け取ります。お釣りをこのアドレスに送りますか?</translation>
    </message>
    <message>
        <source>Send Quorvane</source>
        <translation>Quorvane を送金</translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>支払額は 0 より大きくなければなりません。</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>受取人のアドレスが無効です。もう一度確認してください。</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>金額が残高を超えています。</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>%1 のトランザクション手数料を含めると、合計が残高を超えます。</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>重複したアドレスがあります。1 回の送金では各アドレスに 1 回しか送金できません。</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>エラー: トランザクションの作成に失敗しました。</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>エラー: トランザクションが拒否されました。ウォレット内のコインの一部がすでに使用済みの場合に起こることがあります。たとえば wallet.dat のコピーを使っていて、コピー側でコインを使ったのに、こちらで使用済みになっていない場合です。</translation>
    </message>
    <message>
        <source>WARNING: Invalid Quorvane address</source>
        <translation>警告: 無効な Quorvane アドレスです</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(ラベルなし)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>警告: 不明なお釣り用アドレスです</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>すべてクリア(&amp;C)</translation>
    </message>
    <message>
        <source>Error: The payment needs too many inputs; send a smaller amount or consolidate your coins first.</source>
        <translation>エラー: この支払いには入力が多すぎます。金額を減らすか、先にコインをまとめてください。</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pay To:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;支払先:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The Quorvane address to send the payment to  (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>支払いの送金先の Quorvane アドレス (例: EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>アドレス帳からアドレスを選択</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>クリップボードからアドレスを貼り付け</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>この受取人を削除</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Label:&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ラベル:&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>このアドレスのラベルを入力すると、アドレス帳に追加されます</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;金額:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Quorvane アドレスを入力 (例: EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>署名 - メッセージの署名 / 検証</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>メッセージに署名(&amp;S)</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>アドレスでメッセージに署名すると、そのアドレスを所有していることを証明できます。フィッシング攻撃によって身元を譲り渡す署名をさせられるおそれがあるため、あいまいな内容には署名しないでください。同意できる、内容が完全に明記された文面にだけ署名してください。</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>メッセージの署名に使うアドレス (例: EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>アドレス帳からアドレスを選択</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>クリップボードからアドレスを貼り付け</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>署名するメッセージをここに入力</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>現在の署名をクリップボードにコピー</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this Quorvane address</source>
        <translation>この Quorvane アドレスの所有を証明するためにメッセージに署名</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>署名欄をすべてリセット</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>メッセージを検証(&amp;V)</translation>
    </message>
    <message>
        <source>Enter the signing Quorvane address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>メッセージを検証するには、署名した Quorvane アドレス、メッセージ (改行、スペース、タブなども正確にコピーしてください)、署名を以下に入力します。中間者攻撃にだまされないよう、署名されたメッセージ自体に書かれている以上の意味を署名から読み取らないでください。</translation>
    </message>
    <message>
        <source>The account address the message was signed with (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>メッセージの署名に使われたアドレス (例: EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified Quorvane account address</source>
        <translation>メッセージが指定の Quorvane アドレスで署名されたことを検証</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>検証欄をすべてリセット</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Quorvane アドレスを入力 (例: EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>「メッセージに署名」をクリックすると署名が生成されます</translation>
    </message>
    <message>
        <source>Enter Quorvane signature</source>
        <translation>Quorvane の署名を入力</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>入力されたアドレスは無効です。</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>入力されたアドレスは鍵を参照していません。</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>アドレスを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>ウォレットのロック解除はキャンセルされました。</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>入力されたアドレスの秘密鍵がありません。</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>メッセージの署名に失敗しました。</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>メッセージに署名しました。</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>署名をデコードできませんでした。</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>署名を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>署名がメッセージのダイジェストと一致しません。</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>メッセージの検証に失敗しました。</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>メッセージを検証しました。</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>メッセージに署名(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>すべてクリア(&amp;C)</translation>
    </message>
    <message>
        <source>Verify &amp;Message</source>
        <translation>メッセージを検証(&amp;M)</translation>
    </message>
</context>
<context>
    <name>StakeForCharityDialog</name>
    <message>
        <source>Stake For Charity</source>
        <translation>チャリティーにステーク</translation>
    </message>
    <message>
        <source>Percentage of your network rewards (stake rewards) to send</source>
        <translation>送金するネットワーク報酬 (ステーク報酬) の割合</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span&gt;Percentage to give:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span&gt;寄付する割合:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Minimum amount to send</source>
        <translation>送金する最小額</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Minimum Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;最小額:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum amount to send</source>
        <translation>送金する最大額</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Maximum Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;最大額:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter whole numbers 1 - 100</source>
        <translation>1 から 100 までの整数を入力</translation>
    </message>
    <message>
        <source>Account address to send percentage of network rewards to</source>
        <translation>ネットワーク報酬の一部を送るアドレス</translation>
    </message>
    <message>
        <source>                                    Charity Select:</source>
        <translation>                                    寄付先の選択:</translation>
    </message>
    <message>
        <source>Select an Quorvane Orvalith™ or select &apos;Manual Address Entry&apos; to enter any Quorvane address.</source>
        <translation>Quorvane Orvalith™ を選ぶか、「アドレスを手動で入力」を選んで任意の Quorvane アドレスを入力してください。</translation>
    </message>
    <message>
        <source>Manual Address Entry</source>
        <translation>アドレスを手動で入力</translation>
    </message>
    <message>
        <source>Quorvane Foundation</source>
        <translation>Quorvane 財団</translation>
    </message>
    <message>
        <source>Click to download the current Quorvane Orvaliths™ </source>
        <translation>クリックして最新の Quorvane Orvaliths™ をダウンロード </translation>
    </message>
    <message>
        <source>Refresh Charities</source>
        <translation>寄付先を更新</translation>
    </message>
    <message>
        <source>                                    Charity Address:</source>
        <translation>                                    寄付先のアドレス:</translation>
    </message>
    <message>
        <source>Quorvane address to send percentage of network rewards to after maturity.</source>
        <translation>成熟後にネットワーク報酬の一部を送る Quorvane アドレス。</translation>
    </message>
    <message>
        <source>Enter account address to send to</source>
        <translation>送金先のアドレスを入力</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>アドレス帳からアドレスを選択</translation>
    </message>
    <message>
        <source>Copy the current Quorvane address to the system clipboard</source>
        <translation>現在の Quorvane アドレスをクリップボードにコピー</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>The amount left over returned to you (expert only, safe to ignore)</source>
        <translation>余った額の返却先 (上級者向け、空欄のままで問題ありません)</translation>
    </message>
    <message>
        <source>                                    Change Address:</source>
        <translation>                                    お釣り用アドレス:</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Save any changes and enable Quorvane Brevalune™ &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;変更を保存して Quorvane Brevalune™ を有効にする &lt;/span&gt;</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Disable Quorvane Brevalune™ &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Quorvane Brevalune™ を無効にする &lt;/span&gt;</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効にする</translation>
    </message>
    <message>
        <source>Quorvane Brevalune™ allows you to automatically send up to 100% of your network rewards to another Quorvane address after it matures. Note that you pay the transaction fee (min .0001 QRV) in addition to the percentage. </source>
        <translation>Quorvane Brevalune™ を使うと、ネットワーク報酬が成熟した後、その最大 100% を別の Quorvane アドレスに自動的に送金できます。割合とは別にトランザクション手数料 (最低 0.0001 QRV) がかかることにご注意ください。 </translation>
    </message>
    <message>
        <source>Learn more at </source>
        <translation>詳しくは: </translation>
    </message>
    <message>
        <source> % </source>
        <translation> % </translation>
    </message>
    <message>
        <source>Enter Quorvane Address</source>
        <translation>Quorvane アドレスを入力</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(任意)</translation>
    </message>
    <message>
        <source>Thank you for giving to The Quorvane Foundation 

</source>
        <translation>Quorvane 財団へのご寄付ありがとうございます 

</translation>
    </message>
    <message>
        <source>You are sending to manually entered address: </source>
        <translation>手動で入力したアドレスに送金します: </translation>
    </message>
    <message>
        <source>The entered address:&lt;br /&gt; </source>
        <translation>入力されたアドレス:&lt;br /&gt; </translation>
    </message>
    <message>
        <source> is invalid. &lt;br /&gt;Please check the address and try again &lt;br /&gt;or select from the drop-down menu.</source>
        <translation> は無効です。&lt;br /&gt;アドレスを確認してもう一度お試しいただくか、&lt;br /&gt;ドロップダウンメニューから選択してください。</translation>
    </message>
    <message>
        <source>The entered address: &lt;br /&gt; </source>
        <translation>入力されたアドレス: &lt;br /&gt; </translation>
    </message>
    <message>
        <source> &lt;br /&gt;is your own. &lt;br /&gt;Please check the address and try again &lt;br /&gt;or select from the drop-down menu.</source>
        <translation> &lt;br /&gt;はご自身のアドレスです。&lt;br /&gt;アドレスを確認してもう一度お試しいただくか、&lt;br /&gt;ドロップダウンメニューから選択してください。</translation>
    </message>
    <message>
        <source>Please enter whole numbers, 1 through 100, for percentage</source>
        <translation>割合には 1 から 100 までの整数を入力してください</translation>
    </message>
    <message>
        <source>Min Amount is too low, please re-enter.</source>
        <translation>最小額が低すぎます。もう一度入力してください。</translation>
    </message>
    <message>
        <source>Max Amount is too high, please re-enter.</source>
        <translation>最大額が高すぎます。もう一度入力してください。</translation>
    </message>
    <message>
        <source>Min Amount is not a number, please re-enter.</source>
        <translation>最小額が数値ではありません。もう一度入力してください。</translation>
    </message>
    <message>
        <source>Min Amount is too high, please re-enter.</source>
        <translation>最小額が高すぎます。もう一度入力してください。</translation>
    </message>
    <message>
        <source>Max Amount is not a number, please re-enter.</source>
        <translation>最大額が数値ではありません。もう一度入力してください。</translation>
    </message>
    <message>
        <source>Max Amount is too low, please re-enter.</source>
        <translation>最大額が低すぎます。もう一度入力してください。</translation>
    </message>
    <message>
        <source>Min Amount more than Max Amount, please re-enter.</source>
        <translation>最小額が最大額を超えています。もう一度入力してください。</translation>
    </message>
    <message>
        <source>Confirm stake for charity</source>
        <translation>チャリティーへのステークの確認</translation>
    </message>
    <message>
        <source>Send %1% of every stake reward to this address?

%2</source>
        <translation>毎回のステーク報酬の %1% をこのアドレスに送金しますか?

%2</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>何も保存されませんでした。</translation>
    </message>
    <message>
        <source>The settings could not be saved in the wallet file.</source>
        <translation>ウォレットファイルに設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>Quorvane Brevalune is now off and saved off.</source>
        <translation>Quorvane Brevalune を無効にし、その状態を保存しました。</translation>
    </message>
    <message>
        <source>Quorvane Brevalune is now off, but the wallet file could not be written.</source>
        <translation>Quorvane Brevalune を無効にしましたが、ウォレットファイルに書き込めませんでした。</translation>
    </message>
    <message>
        <source>Data refreshed from </source>
        <translation>データの更新元: </translation>
    </message>
    <message>
        <source>&lt;br /&gt;Select a cause you find charitable&lt;br /&gt;and click the &apos;Enable&apos; button to apply changes.</source>
        <translation>&lt;br /&gt;支援したい活動を選び、&lt;br /&gt;「有効にする」ボタンをクリックして変更を適用してください。</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Click the &apos;Enable&apos; button above to save &lt;br /&gt;and start Quorvane Brevalune.</source>
        <translation>&lt;br /&gt;上の「有効にする」ボタンをクリックすると保存され、&lt;br /&gt;Quorvane Brevalune が開始されます。</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Your donation will be used by the %1 &lt;br /&gt;under the guidance of the board and community.</source>
        <translation>寄付は %1 により、&lt;br /&gt;理事会とコミュニティの指導の下で使われます。</translation>
    </message>
    <message>
        <source>You can donate to any Quorvane address you wish.</source>
        <translation>任意の Quorvane アドレスに寄付できます。</translation>
    </message>
    <message>
        <source>Thank you for donating to the %1</source>
        <translation>%1 へのご寄付ありがとうございます</translation>
    </message>
    <message>
        <source>You must unlock your Quorvane software &lt;br /&gt;for Quorvane Brevalune to proceed to: </source>
        <translation>Quorvane Brevalune が送金を続けるには、&lt;br /&gt;Quorvane ウォレットのロックを解除してください。送金先: </translation>
    </message>
    <message>
        <source>Please enter the Quorvane address &lt;br /&gt;or select from the drop-down &lt;br /&gt;and then click &apos;Enable&apos;</source>
        <translation>Quorvane アドレスを入力するか &lt;br /&gt;ドロップダウンから選択し、&lt;br /&gt;「有効にする」をクリックしてください</translation>
    </message>
    <message>
        <source>Please unlock your Quorvane software for sending (not staking only) &lt;br /&gt; for Quorvane Brevalune to proceed.</source>
        <translation>Quorvane Brevalune を続行するには、&lt;br /&gt; Quorvane ウォレットを送金用に (ステーキング専用ではなく) ロック解除してください。</translation>
    </message>
    <message>
        <source>Please unlock your Quorvane software for spending, not staking only, &lt;br /&gt;for Quorvane Brevalune to proceed.</source>
        <translation>Quorvane Brevalune を続行するには、&lt;br /&gt;ステーキング専用ではなく支払い用に Quorvane ウォレットのロックを解除してください。</translation>
    </message>
    <message>
        <source>The entered change address:&lt;br /&gt;&quot;%1&quot; &lt;br /&gt;is invalid. &lt;br /&gt;Please check the address and try again.</source>
        <translation>入力されたお釣り用アドレス:&lt;br /&gt;&quot;%1&quot; &lt;br /&gt;は無効です。&lt;br /&gt;アドレスを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The entered change address:&lt;br /&gt;&quot;%1&quot;&lt;br /&gt;is not your own. &lt;br /&gt;Please check the address and try again.</source>
        <translation>入力されたお釣り用アドレス:&lt;br /&gt;&quot;%1&quot;&lt;br /&gt;はあなたのアドレスではありません。&lt;br /&gt;アドレスを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Quorvane Brevalune enabled to:&lt;br /&gt; %1 at a rate of %2%</source>
        <translation>Quorvane Brevalune を有効にしました:&lt;br /&gt; %1 に %2% の割合で送金</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>ダウンロード中...</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Digging</source>
        <translation>採掘</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:900; color: #000000;&quot;&gt;Quorvane Network Statistics&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:900; color: #000000;&quot;&gt;Quorvane ネットワーク統計&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Block Height&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;ブロック高&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00000</source>
        <translation>00000</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW Block Reward&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(ended)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW ブロック報酬&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(終了)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW Difficulty&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(ended)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW 難易度&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(終了)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0.0002</source>
        <translation>0.0002</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoS Difficulty&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoS 難易度&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Net Hashrate&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;ネットワークのハッシュレート&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 MH/s</source>
        <translation>0 MH/s</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Last Block Time&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;最終ブロックの時刻&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Connections&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;接続数&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Current QRV Supply&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;現在の QRV 供給量&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>250</source>
        <translation>250</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Your Stake Weight&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;あなたのステーク量&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Network Stake Weight&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;ネットワークのステーク量&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Current Mining Phase&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;現在の採掘フェーズ&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>POW</source>
        <translation>POW</translation>
    </message>
    <message>
        <source>Update Statistics</source>
        <translation>統計を更新</translation>
    </message>
    <message>
        <source>Proof of Work / Proof of Stake</source>
        <translation>Proof of Work / Proof of Stake</translation>
    </message>
    <message>
        <source>Proof of Stake</source>
        <translation>Proof of Stake</translation>
    </message>
    <message>
        <source>Update Statistics %1</source>
        <translation>統計を更新 %1</translation>
    </message>
</context>
<context>
    <name>TovrikGUI</name>
    <message>
        <source>A fatal error occurred. Quorvane can no longer continue safely and will quit.</source>
        <translation>致命的なエラーが発生しました。Quorvane は安全に動作を続けられないため終了します。</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n 秒前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n 分前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n 時間前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n 日前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
    <message>
        <source>Synchronizing with the Quorvane network...</source>
        <translation>Quorvane ネットワークと同期しています...</translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>残り約 %n ブロック</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %1 of %n blocks of Quorvane history (%2% done).</source>
        <translation>
            <numerusform>Quorvane の履歴 %n ブロックのうち %1 ブロックをダウンロードしました (%2% 完了)。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %n blocks of transaction history.</source>
        <translation>
            <numerusform>トランザクション履歴 %n ブロックをダウンロードしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>最新の状態</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>追いついています...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>最後に受信したブロックは %1 に生成されました。</translation>
    </message>
    <message>
        <source>You are not currently donating your network rewards to a charity</source>
        <translation>現在、ネットワーク報酬をチャリティーに寄付していません</translation>
    </message>
    <message>
        <source>Earning network rewards&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Estimated time to earn your next network reward is %3</source>
        <translation>ネットワーク報酬を獲得中&lt;br&gt;あなたのステーク量: %1&lt;br&gt;ネットワークのステーク量: %2&lt;br&gt;次の報酬までの推定時間: %3</translation>
    </message>
    <message>
        <source>Thank you for donating your network rewards to charity</source>
        <translation>ネットワーク報酬をチャリティーに寄付していただきありがとうございます</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is locked</source>
        <translation>ウォレットがロックされているため、ネットワーク報酬を獲得していません</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is offline</source>
        <translation>オフラインのため、ネットワーク報酬を獲得していません</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is syncing</source>
        <translation>同期中のため、ネットワーク報酬を獲得していません</translation>
    </message>
    <message>
        <source>Not earning network rewards</source>
        <translation>ネットワーク報酬を獲得していません</translation>
    </message>
    <message>
        <source>Not earning network rewards because you don&apos;t have mature Quorvane</source>
        <translation>成熟した Quorvane がないため、ネットワーク報酬を獲得していません</translation>
    </message>
    <message>
        <source>&lt;b&gt;Not encrypted&lt;/b&gt;</source>
        <translation>&lt;b&gt;暗号化されていません&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>&lt;b&gt;暗号化済み&lt;/b&gt;、現在&lt;b&gt;ロック中&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>&lt;b&gt;暗号化済み&lt;/b&gt;、現在&lt;b&gt;ロック解除中&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Quorvane® Core - Wallet v1.9.5</source>
        <translation>Quorvane® Core - ウォレット v1.9.5</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>概要(&amp;O)</translation>
    </message>
    <message>
        <source>Show general overview of your Quorvane balance</source>
        <translation>Quorvane の残高の概要を表示</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>送金(&amp;N)</translation>
    </message>
    <message>
        <source>Send to an Quorvane address</source>
        <translation>Quorvane アドレスに送金</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>受け取り(&amp;R)</translation>
    </message>
    <message>
        <source>Show your list of Quorvane addresses for receiving Quorvane</source>
        <translation>Quorvane の受け取り用アドレスの一覧を表示</translation>
    </message>
    <message>
        <source>&amp;Charity</source>
        <translation>チャリティー(&amp;C)</translation>
    </message>
    <message>
        <source>Stake your Quorvane for an Quorvane Orvalith™ or address of your choice</source>
        <translation>Quorvane Orvalith™ または任意のアドレスのために Quorvane をステーク</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>トランザクション(&amp;T)</translation>
    </message>
    <message>
        <source>Browse your Quorvane transaction history</source>
        <translation>Quorvane のトランザクション履歴を表示</translation>
    </message>
    <message>
        <source>&amp;Addresses</source>
        <translation>アドレス(&amp;A)</translation>
    </message>
    <message>
        <source>Edit the list of your stored Quorvane addresses and labels</source>
        <translation>保存している Quorvane アドレスとラベルの一覧を編集</translation>
    </message>
    <message>
        <source>&amp;Explorer</source>
        <translation>エクスプローラー(&amp;E)</translation>
    </message>
    <message>
        <source>Explore your copy of the Quorvane blockchain</source>
        <translation>手元の Quorvane ブロックチェーンを探索</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>統計(&amp;I)</translation>
    </message>
    <message>
        <source>View Quorvane network statistics</source>
        <translation>Quorvane ネットワークの統計を表示</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>アプリケーションを終了</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <translation>Quorvane について(&amp;A)</translation>
    </message>
    <message>
        <source>Show information about Quorvane</source>
        <translation>Quorvane の情報を表示</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Qt について(&amp;Q)</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Qt の情報を表示</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>オプション(&amp;O)...</translation>
    </message>
    <message>
        <source>Modify configuration options for your Quorvane</source>
        <translation>Quorvane ウォレットの設定オプションを変更</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>表示 / 非表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Encrypt your Quorvane...</source>
        <translation>Quorvane ウォレットを暗号化(&amp;E)...</translation>
    </message>
    <message>
        <source>Encrypt your Quorvane</source>
        <translation>Quorvane ウォレットを暗号化</translation>
    </message>
    <message>
        <source>&amp;Backup your Quorvane...</source>
        <translation>Quorvane ウォレットをバックアップ(&amp;B)...</translation>
    </message>
    <message>
        <source>Backup your Quorvane to another location</source>
        <translation>Quorvane ウォレットを別の場所にバックアップ</translation>
    </message>
    <message>
        <source>&amp;Change password...</source>
        <translation>パスワードを変更(&amp;C)...</translation>
    </message>
    <message>
        <source>Change the password used for your Quorvane encryption</source>
        <translation>Quorvane ウォレットの暗号化に使うパスワードを変更</translation>
    </message>
    <message>
        <source>&amp;Unlock your Quorvane...</source>
        <translation>Quorvane ウォレットのロックを解除(&amp;U)...</translation>
    </message>
    <message>
        <source>Prompt for password to unlock your Quorvane</source>
        <translation>Quorvane ウォレットのロックを解除するパスワードを入力</translation>
    </message>
    <message>
        <source>&amp;Lock your Quorvane.</source>
        <translation>Quorvane ウォレットをロック(&amp;L).</translation>
    </message>
    <message>
        <source>Lock your Quorvane</source>
        <translation>Quorvane ウォレットをロック</translation>
    </message>
    <message>
        <source>Sign &amp;message...</source>
        <translation>メッセージに署名(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Verify message...</source>
        <translation>メッセージを検証(&amp;V)...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>現在のタブのデータをファイルにエクスポート</translation>
    </message>
    <message>
        <source>&amp;Debug window</source>
        <translation>デバッグウィンドウ(&amp;D)</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>デバッグと診断のコンソールを開く</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>タブツールバー</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[testnet]</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to the Quorvane network</source>
        <translation>
            <numerusform>Quorvane ネットワークへのアクティブな接続: %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the Quorvane network.  Do you want to pay the fee?</source>
        <translation>このトランザクションはサイズの上限を超えています。それでも %1 の手数料を支払えば送金できます。手数料はトランザクションを処理するノードに支払われ、Quorvane ネットワークの支援になります。手数料を支払いますか?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>トランザクション手数料の確認</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>送金済みトランザクション</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>着金トランザクション</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>日付: %1
金額: %2
種類: %3
アドレス: %4
</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>URI の処理</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid Quorvane address or malformed URI parameters.</source>
        <translation>URI を解析できません!Quorvane アドレスが無効か、URI パラメーターの形式が正しくない可能性があります。</translation>
    </message>
    <message>
        <source>Backup Quorvane</source>
        <translation>Quorvane のバックアップ</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>ウォレットデータ (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>バックアップに失敗しました</translation>
    </message>
    <message>
        <source>There was an error trying to save the Quorvane data to the new location.</source>
        <translation>Quorvane のデータを新しい場所に保存する際にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Runaway exception</source>
        <translation>処理されない例外</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>エクスポート(&amp;E)...</translation>
    </message>
</context>
<context>
    <name>TovrikUnits</name>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Whole Quorvane unit &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Quorvane の基本単位 &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Milli-Quorvane unit (1 / 1,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;ミリ Quorvane (1 / 1,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Micro-Quorvane unit (1 / 1,000,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;マイクロ Quorvane (1 / 1,000,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Debit</source>
        <translation>出金</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>入金</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>発生元</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>From</source>
        <translation>送金元</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>To</source>
        <translation>送金先</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>自分のアドレス</translation>
    </message>
    <message>
        <source>label</source>
        <translation>ラベル</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>あと %n ブロックで成熟</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>未受理</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>トランザクション手数料</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>デバッグ情報</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>トランザクション</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>true</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>false</source>
        <translation>いいえ</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>%n ブロックの間未確定</numerusform>
        </translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>%1 まで未確定</translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>競合</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/オフライン</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/未承認</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmations</source>
        <translation>
            <numerusform>%n 承認</numerusform>
        </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>、まだブロードキャストされていません</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>、%n ノードを通じてブロードキャスト済み</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>正味金額</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>トランザクション ID</translation>
    </message>
    <message>
        <source>Generated coins must mature 60 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>生成されたコインは、使えるようになるまでに 60 ブロックの成熟が必要です。このブロックを生成すると、ブロックチェーンに追加されるようネットワークにブロードキャストされました。チェーンに取り込まれなかった場合、状態は「未受理」に変わり、使えなくなります。別のノードがあなたのブロックの数秒以内にブロックを生成すると、まれにこうなることがあります。</translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction Details</source>
        <translation>トランザクションの詳細</translation>
    </message>
    <message>
        <source>This shows a detailed description of the transaction</source>
        <translation>トランザクションの詳しい説明を表示しています</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmations)</source>
        <translation>
            <numerusform>承認済み (%n 承認)</numerusform>
        </translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>%1 まで未確定</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>あと %n ブロックの間未確定</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>未承認</translation>
    </message>
    <message>
        <source>Confirming (%1 of %2 recommended confirmations)</source>
        <translation>承認中 (推奨承認数 %2 のうち %1)</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>競合</translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmations, will be available after %1)</source>
        <translation>
            <numerusform>未成熟 (%n 承認、%1 後に利用可能)</numerusform>
        </translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>このブロックはほかのどのノードにも受信されておらず、おそらく受理されません!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>生成されましたが受理されていません</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>採掘</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>送金先</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>受取アドレス</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>受け取り元</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>自分宛ての支払い</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(該当なし)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>トランザクションの状態。この欄にマウスを重ねると承認数が表示されます。</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>トランザクションを受信した日時。</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>トランザクションの種類。</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>トランザクションの宛先アドレス。</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>残高から引かれた、または残高に加えられた金額。</translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>先月</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>今年</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>期間...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>受取アドレス</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>送金先</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>自分宛て</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>採掘</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>検索するアドレスまたはラベルを入力</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>最小額</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>アドレスをコピー</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>ラベルをコピー</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>金額をコピー</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>トランザクション ID をコピー</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>ラベルを編集</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>トランザクションの詳細を表示</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>期間:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>～</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>自分宛ての支払い</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>トランザクションデータのエクスポート</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>承認済み</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>エクスポートエラー</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>ファイル %1 に書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>送金中...</translation>
    </message>
</context>
<context>
    <name>tovrik-core</name>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>警告: ディスクの空き容量が不足しています!</translation>
    </message>
    <message>
        <source>Warning: The wallet database could not be written (%s). Free disk space, then restart: the database logs keep what was written before.</source>
        <translation>警告: ウォレットのデータベースに書き込めませんでした (%s)。ディスクの空き容量を確保してから再起動してください。それまでに書き込まれた内容はデータベースのログに残っています。</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>-paytxfee=&lt;amount&gt; の金額が無効です: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>警告: -paytxfee に非常に高い値が設定されています!これはトランザクションを送信するときに支払う手数料です。</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>-mininput=&lt;amount&gt; の金額が無効です: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid value for %s: &apos;%s&apos; (a whole number from %lld to %lld)</source>
        <translation>%s の値が無効です: &apos;%s&apos; (%lld から %lld までの整数)</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>ウォレット %s がデータディレクトリ %s の外にあります。</translation>
    </message>
    <message>
        <source>Cannot write the lock file %s: %s</source>
        <translation>ロックファイル %s に書き込めません: %s</translation>
    </message>
    <message>
        <source>Cannot lock the lock file %s: %s</source>
        <translation>ロックファイル %s をロックできません: %s</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  Quorvane is probably already running.</source>
        <translation>データディレクトリ %s のロックを取得できません。Quorvane はすでに実行中の可能性があります。</translation>
    </message>
    <message>
        <source>Salvage of %s failed</source>
        <translation>%s の修復に失敗しました</translation>
    </message>
    <message>
        <source>%s corrupt, salvage failed</source>
        <translation>%s が破損しており、修復に失敗しました</translation>
    </message>
    <message>
        <source>no key could be recovered</source>
        <translation>鍵を 1 つも復元できませんでした</translation>
    </message>
    <message>
        <source>no record could be recovered</source>
        <translation>レコードを 1 つも復元できませんでした</translation>
    </message>
    <message>
        <source>; the file is left as it was.</source>
        <translation>。ファイルは元のまま残されています。</translation>
    </message>
    <message>
        <source>Salvaged %u keys of %s (key records only).</source>
        <translation>%u 個の鍵を %s から修復しました (鍵のレコードのみ)。</translation>
    </message>
    <message>
        <source>Warning: %s corrupt, data salvaged! %u of %u records recovered, %u of them keys.</source>
        <translation>警告: %s が破損していたため、データを修復しました!%u / %u 件のレコードを復元し、そのうち %u 件が鍵です。</translation>
    </message>
    <message>
        <source> %u key records could not be read and were dropped.</source>
        <translation> %u 件の鍵のレコードを読み取れなかったため、破棄しました。</translation>
    </message>
    <message>
        <source> The file was damaged: records in the damaged part are lost.</source>
        <translation> ファイルが損傷していました。損傷部分のレコードは失われました。</translation>
    </message>
    <message>
        <source> Some records could not be stored and are lost.</source>
        <translation> 一部のレコードを保存できず、失われました。</translation>
    </message>
    <message>
        <source> Original %s saved as %s in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation> 元の %s を %s として %s に保存しました。残高やトランザクションが正しくない場合は、バックアップから復元してください。</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>データベースの整合性を検証しています...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>データベース環境 %s の初期化中にエラーが発生しました!復旧するには、そのディレクトリをバックアップしてから、wallet.dat 以外のすべてを削除してください。</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>不明な -socks プロキシバージョンが指定されました: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>-onlynet に不明なネットワークが指定されました: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>-proxy のアドレスが無効です: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>-tor のアドレスが無効です: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>-bind のアドレスを解決できません: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>どのポートでも待ち受けできませんでした。それが目的なら -listen=0 を使用してください。</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>-externalip のアドレスを解決できません: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>-reservebalance=&lt;amount&gt; の金額が無効です</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>チェックポイントに署名できません。checkpointkey が間違っていませんか?
</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>blkindex.dat の読み込みエラー</translation>
    </message>
    <message>
        <source>%s: the output is in debug.log; the node does not start with this option.</source>
        <translation>%s: 出力は debug.log にあります。このオプションではノードは起動しません。</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>ブロックインデックスを読み込んでいます...</translation>
    </message>
    <message>
        <source>A stop was requested while the block index loaded: the node does not start.</source>
        <translation>ブロックインデックスの読み込み中に停止が要求されました。ノードは起動しません。</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>再スキャンしています...</translation>
    </message>
    <message>
        <source>Warning: the wallet rescan stopped at a block that could not be read; transactions after it may be missing. See debug.log.</source>
        <translation>警告: 読み取れないブロックでウォレットの再スキャンが止まりました。それ以降のトランザクションが欠けている可能性があります。debug.log を参照してください。</translation>
    </message>
    <message>
        <source>Zapping all transactions from wallet...</source>
        <translation>ウォレットからすべてのトランザクションを消去しています...</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>wallet.dat の読み込みエラー: ウォレットが破損しています</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>ウォレットを読み込んでいます...</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>警告: wallet.dat の読み取りエラー!すべての鍵は正しく読み取れましたが、トランザクションデータやアドレス帳のエントリが欠けているか、正しくない可能性があります。</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of Quorvane</source>
        <translation>wallet.dat の読み込みエラー: このウォレットには新しいバージョンの Quorvane が必要です</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart Quorvane to complete</source>
        <translation>ウォレットを書き直す必要がありました。完了するには Quorvane を再起動してください</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>wallet.dat の読み込みエラー</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>ウォレットをダウングレードできません</translation>
    </message>
    <message>
        <source>Cannot initialize keypool</source>
        <translation>鍵プールを初期化できません</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>既定のアドレスを書き込めません</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>ブロックチェーンのデータファイルをインポートしています。</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>ブロックチェーンのブートストラップファイルをインポートしています。</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>アドレスを読み込んでいます...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>エラー: ノードを起動できませんでした</translation>
    </message>
    <message>
        <source>Cannot open the log file %s</source>
        <translation>ログファイル %s を開けません</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>読み込み完了</translation>
    </message>
    <message>
        <source>Cannot use %s: %s</source>
        <translation>%s を使用できません: %s</translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation>エラー: %s</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>ブロック作成オプション:</translation>
    </message>
    <message>
        <source>SSL options: (see the Quorvane manual for SSL setup instructions)</source>
        <translation>SSL オプション: (SSL の設定方法は Quorvane のマニュアルを参照してください)</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>このヘルプメッセージ</translation>
    </message>
    <message>
        <source>Specify configuration file (default: quorvane.conf)</source>
        <translation>設定ファイルを指定 (既定値: quorvane.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: quorvaned.pid)</source>
        <translation>pid ファイルを指定 (既定値: quorvaned.pid)</translation>
    </message>
    <message>
        <source>Specify data directory</source>
        <translation>データディレクトリを指定</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>ウォレットファイルを指定 (データディレクトリ内)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>データベースのキャッシュサイズをメガバイト単位で設定 (既定値: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>データベースのディスクログのサイズをメガバイト単位で設定 (既定値: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>接続のタイムアウトをミリ秒単位で指定 (既定値: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>SOCKS プロキシ経由で接続</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>使用する SOCKS プロキシのバージョンを選択 (4-5、既定値: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Tor の秘匿サービスへの接続にプロキシを使用 (既定値: -proxy と同じ)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>-addnode、-seednode、-connect で DNS の名前解決を許可</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 5757 or testnet: 15757)</source>
        <translation>&lt;port&gt; で接続を待ち受け (既定値: 5757、テストネットでは 15757)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>ピアとの接続数の上限を &lt;n&gt; にする (既定値: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>接続するノードを追加し、接続を維持するよう試みる</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>指定したノードにのみ接続</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>ノードに接続してピアのアドレスを取得し、切断する</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>自分の公開アドレスを指定</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>ネットワーク &lt;net&gt; (IPv4、IPv6、Tor) のノードにのみ接続</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>自分の IP アドレスを検出 (既定値: 待ち受け中で -externalip がない場合は 1)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 (off)</source>
        <translation>IRC でピアを探す (既定値: 0 (オフ)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>外部からの接続を受け付ける (既定値: -proxy と -connect がない場合は 1)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>指定したアドレスにバインド。IPv6 には [host]:port の表記を使用</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>DNS の名前解決でピアを探す (既定値: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>コインをステークしてネットワークを支え、報酬を得る (既定値: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>ほかのノードと時刻を同期。NTP で同期しているなど、システムの時刻が正確な場合は無効にしてください (既定値: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>チェックポイントの同期ポリシー (既定値: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>不正な動作をするピアを切断するしきい値 (既定値: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>不正な動作をするピアの再接続を禁止する秒数 (既定値: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>接続ごとの受信バッファーの上限、&lt;n&gt;*1000 バイト (既定値: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>接続ごとの送信バッファーの上限、&lt;n&gt;*1000 バイト (既定値: 1000)</translation>
    </message>
    <message>
        <source>Use UPnP to map the listening port (default: 1 when listening)</source>
        <translation>UPnP で待ち受けポートをマッピング (既定値: 待ち受け中は 1)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>ブロックとアドレスのデータベースを切り離す。終了に時間がかかるようになります (既定値: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>送信するトランザクションに加える KB あたりの手数料</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0.01)</source>
        <translation>トランザクションの作成時、この値より小さい入力を無視 (既定値: 0.01)</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>コマンドラインと JSON-RPC のコマンドを受け付ける</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>テストネットワークを使用</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>追加のデバッグ情報を出力。ほかのすべての -debug* オプションを含みます</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>追加のネットワークデバッグ情報を出力</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>デバッグ出力の先頭にタイムスタンプを付ける</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>クライアントの起動時に debug.log ファイルを縮小 (既定値: -debug がない場合は 1)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>トレースやデバッグの情報を debug.log ファイルではなくコンソールに出力</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>JSON-RPC 接続のユーザー名</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>JSON-RPC 接続のパスワード</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 5758 or testnet: 15758)</source>
        <translation>&lt;port&gt; で JSON-RPC 接続を待ち受け (既定値: 5758、テストネットでは 15758)</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>指定した IP アドレスからの JSON-RPC 接続を許可</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt; (default: 127.0.0.1)</source>
        <translation>&lt;ip&gt; で動作中のノードにコマンドを送信 (既定値: 127.0.0.1)</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>最良ブロックが変わったときにコマンドを実行 (cmd 内の %s はブロックハッシュに置き換えられます)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>ウォレットのトランザクションが変わったときにコマンドを実行 (cmd 内の %s は TxID に置き換えられます)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>お釣りに承認を必要とする (既定値: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>トランザクションスクリプトに正規の PUSH 演算子の使用を強制 (既定値: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>関係する警告を受信したときにコマンドを実行 (cmd 内の %s はメッセージに置き換えられます)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>ウォレットを最新の形式にアップグレード</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>鍵プールのサイズを &lt;n&gt; に設定 (既定値: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>欠けているウォレットのトランザクションを探してブロックチェーンを再スキャン</translation>
    </message>
    <message>
        <source>Clear list of orphaned wallet transactions (implies -rescan)</source>
        <translation>孤立したウォレットのトランザクションの一覧を消去 (-rescan を含みます)</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>破損した wallet.dat から秘密鍵の復元を試みる</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>起動時に検査するブロック数 (既定値: 2500、0 = すべて)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>ブロック検証の徹底度 (0-6、既定値: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>外部の blk000?.dat ファイルからブロックをインポート</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>ブロックの最小サイズをバイト単位で設定 (既定値: 0)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 250000)</source>
        <translation>ブロックの最大サイズをバイト単位で設定 (既定値: 250000)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>高優先度/低手数料のトランザクションの最大サイズをバイト単位で設定 (既定値: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>JSON-RPC 接続に OpenSSL (https) を使用</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>サーバー証明書ファイル (既定値: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>サーバーの秘密鍵 (既定値: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>使用できる暗号 (既定値: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>警告: 無効なチェックポイントが見つかりました!表示されているトランザクションは正しくない可能性があります!アップグレードするか、開発者に知らせる必要があるかもしれません。</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>警告: このバージョンは古くなっています。アップグレードが必要です!</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>警告: 同期チェックポイントの違反を検出しましたが、スキップしました!</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. Quorvane is probably already running.</source>
        <translation>このコンピューターの %s にバインドできません。Quorvane はすでに実行中の可能性があります。</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>このコンピューターの %s にバインドできません (bind がエラー %d を返しました、%s)</translation>
    </message>
    <message>
        <source>Quorvane version</source>
        <translation>Quorvane バージョン</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>使い方:</translation>
    </message>
    <message>
        <source>Start Quorvane server</source>
        <translation>Quorvane サーバーを起動</translation>
    </message>
    <message>
        <source>Send command to -server or quorvaned</source>
        <translation>-server または quorvaned にコマンドを送信</translation>
    </message>
    <message>
        <source>List commands</source>
        <translation>コマンドの一覧</translation>
    </message>
    <message>
        <source>Get help for a command</source>
        <translation>コマンドのヘルプを表示</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>設定ファイルに rpcpassword=&lt;password&gt; を設定する必要があります:
%s
ファイルが存在しない場合は、所有者だけが読み取れるアクセス権で作成してください。</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>%s オプションを使うには</translation>
    </message>
    <message>
        <source>%s, you must set a rpcpassword in the configuration file:
 %s
It is recommended you use the following random password:
rpcuser=quorvanerpc
rpcpassword=%s
(you do not need to remember this password)
The username and password MUST NOT be the same.
If the file does not exist, create it with owner-readable-only file permissions.
It is also recommended to set alertnotify so you are notified of problems;
for example: alertnotify=echo %%s | mail -s &quot;Quorvane Alert&quot; admin@foo.com
</source>
        <translation>%s、設定ファイルに rpcpassword を設定する必要があります:
 %s
次のランダムなパスワードの使用をお勧めします:
rpcuser=quorvanerpc
rpcpassword=%s
(このパスワードを覚えておく必要はありません)
ユーザー名とパスワードを同じにしてはいけません。
ファイルが存在しない場合は、所有者だけが読み取れるアクセス権で作成してください。
問題が起きたときに通知を受け取れるよう、alertnotify の設定もお勧めします。
例: alertnotify=echo %%s | mail -s &quot;Quorvane Alert&quot; admin@foo.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>IPv6 で待ち受ける RPC ポート %u の設定中にエラーが発生したため、IPv4 に切り替えます: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>IPv4 で待ち受ける RPC ポート %u の設定中にエラーが発生しました: %s</translation>
    </message>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong Quorvane will not work properly.</source>
        <translation>警告: コンピューターの日付と時刻が正しいか確認してください!時計が狂っていると Quorvane は正しく動作しません。</translation>
    </message>
    <message>
        <source>Warning: The wallet file could not be rewritten after encryption; unencrypted keys may remain on disk.</source>
        <translation>警告: 暗号化の後にウォレットファイルを書き直せませんでした。暗号化されていない鍵がディスクに残っている可能性があります。</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>エラー: ウォレットがロックされているため、トランザクションを作成できません  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>エラー: ウォレットはステーキング専用にロック解除されているため、トランザクションを作成できません。</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>エラー: このトランザクションは、金額、複雑さ、または最近受け取った資金の使用のため、%s 以上の手数料が必要です  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>エラー: トランザクションの作成に失敗しました  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>送金中...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>エラー: トランザクションが拒否されました。ウォレット内のコインの一部がすでに使用済みの場合に起こることがあります。たとえば wallet.dat のコピーを使っていて、コピー側でコインを使ったのに、こちらで使用済みになっていない場合です。</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>無効な金額</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>残高が不足しています</translation>
    </message>
    <message>
        <source>The wallet file %s is a symbolic link to %s, which leads to no file. Make that file available (is its volume mounted?) or remove the link.</source>
        <translation>ウォレットファイル %s は %s へのシンボリックリンクですが、その先にファイルがありません。そのファイルを利用できるようにする (ボリュームはマウントされていますか?) か、リンクを削除してください。</translation>
    </message>
    <message>
        <source>The block files in %s hold blocks, but the block index %s is missing or holds no chain: Quorvane does not start a new chain behind them.</source>
        <translation>%s のブロックファイルにはブロックがありますが、ブロックインデックス %s が見つからないかチェーンを含んでいません: Quorvane はその後ろに新しいチェーンを始めません。</translation>
    </message>
    <message>
        <source>To start a new chain instead, move the block files out of the data directory.</source>
        <translation>代わりに新しいチェーンを始めるには、ブロックファイルをデータディレクトリの外へ移動してください。</translation>
    </message>
    <message>
        <source>The block index database %s cannot be read (%s). Quorvane has stopped validating blocks and transactions.</source>
        <translation>ブロックインデックスのデータベース %s を読み込めません (%s)。Quorvane はブロックとトランザクションの検証を停止しました。</translation>
    </message>
    <message>
        <source>Warning: The block index database could not be written (%s). No block can be added until it can: free disk space or mend the disk, then restart.</source>
        <translation>警告: ブロックインデックスのデータベースに書き込めませんでした (%s)。書き込めるようになるまでブロックを追加できません: ディスクの空き容量を増やすかディスクを修復してから、再起動してください。</translation>
    </message>
    <message>
        <source>Warning: the stored block %d in %s is damaged. The best chain ends at block %d until the blocks from there on have been fetched again from peers.</source>
        <translation>警告: 保存されているブロック %d (%s 内) が破損しています。そこから先のブロックがピアから再取得されるまで、最良のチェーンはブロック %d で終わります。</translation>
    </message>
    <message>
        <source>To rebuild the index: make a new data directory, copy %s into it, run Quorvane once with -datadir=&lt;the new directory&gt;%s, then start it normally on the new directory.</source>
        <translation>インデックスを再構築するには: 新しいデータディレクトリを作成して %s をそこへコピーし、-datadir=&lt;新しいディレクトリ&gt;%s を付けて Quorvane を一度実行してから、新しいディレクトリで通常どおり起動してください。</translation>
    </message>
    <message>
        <source>Warning: a block the wallet followed off the main chain could not be read; its spent coins may be marked wrongly. See debug.log.</source>
        <translation>警告: メインチェーンから外れたブロックのうち、ウォレットがたどったものを読み取れませんでした。使用済みコインの印が誤っている可能性があります。debug.log を参照してください。</translation>
    </message>
    <message>
        <source>Cannot follow the symbolic links of the wallet file %s.</source>
        <translation>ウォレットファイル %s のシンボリックリンクをたどれません。</translation>
    </message>
    <message>
        <source> (%s leads to it)</source>
        <translation> (%s がこれを指しています)</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on the wallet file %s%s: another process uses it. Quorvane is probably already running with this wallet.</source>
        <translation>ウォレットファイル %s%s をロックできません: 別のプロセスが使用しています。Quorvane がこのウォレットですでに実行中と思われます。</translation>
    </message>
    <message>
        <source>Restore the wallet file from a backup.</source>
        <translation>ウォレットファイルをバックアップから復元してください。</translation>
    </message>
    <message>
        <source>Restore the wallet file from a backup, or start once with -salvagewallet to recover the keys it still holds (the damaged file is kept beside it).</source>
        <translation>ウォレットファイルをバックアップから復元するか、-salvagewallet を付けて一度起動し、まだ残っている鍵を回収してください (破損したファイルはその横に保存されます)。</translation>
    </message>
    <message>
        <source>the disk is full: free space on it</source>
        <translation>ディスクがいっぱいです: 空き容量を確保してください</translation>
    </message>
    <message>
        <source>the disk quota is used up: free space or raise the quota</source>
        <translation>ディスククォータを使い切りました: 空き容量を確保するかクォータを増やしてください</translation>
    </message>
    <message>
        <source>writing is not permitted: give the user that runs Quorvane write access to it</source>
        <translation>書き込みが許可されていません: Quorvane を実行するユーザーに書き込み権限を与えてください</translation>
    </message>
    <message>
        <source>the file system is read-only: make it writable</source>
        <translation>ファイルシステムが読み取り専用です: 書き込み可能にしてください</translation>
    </message>
    <message>
        <source>Cannot open the database environment in %s (%s), as %s, then start again. Remove no file: the database logs in %s may hold changes that are not yet in %s.</source>
        <translation>%s のデータベース環境を開けません (%s)。%s。その後もう一度起動してください。ファイルは削除しないでください: %s のデータベースログには、まだ %s にない変更が含まれている可能性があります。</translation>
    </message>
    <message>
        <source>Removing the database logs in %s loses the changes they hold that are not yet in %s (keys, payments): keep the backup until the wallet shows all of them.</source>
        <translation>%s のデータベースログを削除すると、まだ %s にない変更 (鍵、支払い) が失われます: ウォレットにすべて表示されるまでバックアップを保管してください。</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: %s</source>
        <translation>wallet.dat の読み込みエラー: %s</translation>
    </message>
    <message>
        <source>Warning: The wallet could not record the changes of %u of its transactions (%s). It keeps them in memory and writes them once the disk takes writes again; free disk space, then restart: the restart rescans the blocks they came from.</source>
        <translation>警告: ウォレットは %u 件の取引の変更を記録できませんでした (%s)。変更はメモリに保持され、ディスクが再び書き込みを受け付けたときに書き込まれます。ディスクの空き容量を確保してから再起動してください: 再起動時に、それらの元のブロックが再走査されます。</translation>
    </message>
    <message>
        <source>%s cannot be opened for writing (%s): give the user that runs Quorvane write access to it, or put it where it can be written.</source>
        <translation>%s を書き込み用に開けません (%s): Quorvane を実行するユーザーに書き込み権限を与えるか、書き込める場所に置いてください。</translation>
        <source>Error: The payment needs too many inputs; send a smaller amount or consolidate your coins first.</source>
        <translation>エラー: この支払いには入力が多すぎます。金額を減らすか、先にコインをまとめてください。</translation>
    </message>
</context>
</TS>
