<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvane® Qt Wallet</source>
        <translation>关于 Quorvane® Qt Wallet</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quorvane® Core - Wallet&lt;/b&gt; version</source>
        <translation>&lt;b&gt;Quorvane® Core - 钱包&lt;/b&gt; 版本</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright © 2014-2025 The Quorvane developers&lt;/p&gt;
&lt;p&gt;Quorvane® and the Quorvane logo are trademarks of the Quorvane developers.&lt;/p&gt;
&lt;p&gt;For help and support visit &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;color:#4fd998; text-decoration:underline;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;
&lt;p&gt;This is experimental software.&lt;/p&gt;
&lt;p&gt;Distributed under the MIT software license, see the accompanying file COPYING or https://opensource.org/licenses/MIT.&lt;/p&gt;
&lt;p&gt;This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit (https://www.openssl.org/), the secp256k1 library of elliptic-curve cryptography and the miniupnpc library of UPnP port mapping written by Thomas Bernard.&lt;/p&gt;</source>
        <translation>&lt;p&gt;版权所有 © 2014-2025 Quorvane 开发者&lt;/p&gt;
&lt;p&gt;Quorvane® 及 Quorvane 标志是 Quorvane 开发者的商标。&lt;/p&gt;
&lt;p&gt;如需帮助和支持，请访问 &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;color:#4fd998; text-decoration:underline;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;
&lt;p&gt;这是实验性软件。&lt;/p&gt;
&lt;p&gt;基于 MIT 软件许可证发布，请参阅随附的 COPYING 文件或 https://opensource.org/licenses/MIT。&lt;/p&gt;
&lt;p&gt;本产品包含由 OpenSSL Project 开发、用于 OpenSSL Toolkit (https://www.openssl.org/) 的软件，secp256k1 椭圆曲线密码库，以及由 Thomas Bernard 编写的 UPnP 端口映射库 miniupnpc。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Copy &amp;Label</source>
        <translation>复制标签(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>地址簿</translation>
    </message>
    <message>
        <source>These are your Quorvane addresses for receiving. You may want to give a different one to each sender or source so you can keep track of how and from whom you received each transaction. You can visit </source>
        <translation>这些是您用于收款的 Quorvane 地址。您可以给每个付款人或来源分配不同的地址，以便跟踪每笔交易是如何以及从谁那里收到的。您可以访问 </translation>
    </message>
    <message>
        <source> to gain familiarity with receiving Quorvane.</source>
        <translation> ，进一步了解如何接收 Quorvane。</translation>
    </message>
    <message>
        <source>Double-click to edit Quorvane account address or label</source>
        <translation>双击以编辑 Quorvane 地址或标签</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>新建地址(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new Quorvane account address</source>
        <translation>创建新的 Quorvane 地址</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>复制地址(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the currently selected Quorvane account address to the system clipboard</source>
        <translation>将当前选中的 Quorvane 地址复制到系统剪贴板</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>显示二维码(&amp;Q)</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>签名消息(&amp;M)</translation>
    </message>
    <message>
        <source>Sign a message to prove you own an Quorvane account address</source>
        <translation>签名消息以证明您拥有某个 Quorvane 地址</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>验证消息(&amp;V)</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified Quorvane account address</source>
        <translation>验证消息，确保它是用指定的 Quorvane 地址签名的</translation>
    </message>
    <message>
        <source>&amp;Stake For Charity</source>
        <translation>慈善权益质押(&amp;S)</translation>
    </message>
    <message>
        <source>Stake for charity</source>
        <translation>慈善权益质押</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete the currently selected Quorvane account address from the list</source>
        <translation>从列表中删除当前选中的 Quorvane 地址</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>导出地址簿数据</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>逗号分隔文件 (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>导出出错</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(无标签)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>密码对话框</translation>
    </message>
    <message>
        <source>Enter your Quorvane password :</source>
        <translation>输入您的 Quorvane 密码:</translation>
    </message>
    <message>
        <source>New Quorvane password :</source>
        <translation>新的 Quorvane 密码:</translation>
    </message>
    <message>
        <source>Repeat new Quorvane password :</source>
        <translation>再次输入新的 Quorvane 密码:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Serves to disable sending Quorvane if your OS account is compromised.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;用于在您的操作系统账户被盗用时禁止发送 Quorvane。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlock for staking only (not sending).</source>
        <translation>仅为权益质押解锁（不可发送）。</translation>
    </message>
    <message>
        <source>Enter the new password for your Quorvane.&lt;br/&gt;Please use a password of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>输入 Quorvane 钱包的新密码。&lt;br/&gt;请使用由&lt;b&gt;10 个或更多随机字符&lt;/b&gt;或&lt;b&gt;8 个或更多单词&lt;/b&gt;组成的密码。</translation>
    </message>
    <message>
        <source>Encrypt your Quorvane</source>
        <translation>加密 Quorvane 钱包</translation>
    </message>
    <message>
        <source>This operation needs your password to unlock your Quorvane.</source>
        <translation>此操作需要您的密码来解锁 Quorvane 钱包。</translation>
    </message>
    <message>
        <source>Unlock your Quorvane</source>
        <translation>解锁 Quorvane 钱包</translation>
    </message>
    <message>
        <source>Change your Quorvane password</source>
        <translation>更改 Quorvane 密码</translation>
    </message>
    <message>
        <source>Enter the old and new password for your Quorvane.</source>
        <translation>输入 Quorvane 钱包的旧密码和新密码。</translation>
    </message>
    <message>
        <source>Confirm Quorvane encryption</source>
        <translation>确认加密 Quorvane 钱包</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your Quorvane and lose your password, you will &lt;b&gt;LOSE ALL OF YOUR QUORVANE&lt;/b&gt;!</source>
        <translation>警告：如果您加密了 Quorvane 钱包却丢失了密码，您将&lt;b&gt;失去所有的 QUORVANE&lt;/b&gt;！</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your Quorvane?</source>
        <translation>确定要加密 Quorvane 钱包吗？</translation>
    </message>
    <message>
        <source>Quorvane encryption failed</source>
        <translation>Quorvane 钱包加密失败</translation>
    </message>
    <message>
        <source>The supplied passwords do not match.</source>
        <translation>输入的密码不一致。</translation>
    </message>
    <message>
        <source>Quorvane encrypted</source>
        <translation>Quorvane 钱包已加密</translation>
    </message>
    <message>
        <source>Quorvane will close now to finish the encryption process. Remember that encrypting your Quorvane cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>Quorvane 现在将关闭以完成加密过程。请记住，加密 Quorvane 钱包并不能完全防止您的币被感染您电脑的恶意软件窃取。</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet.dat file should be replaced with the newly generated, encrypted wallet.dat file. </source>
        <translation>重要：您之前为 wallet.dat 文件所做的任何备份都应替换为新生成的加密 wallet.dat 文件。 </translation>
    </message>
    <message>
        <source>Quorvane encryption failed due to an internal error. Your wallet.dat was not encrypted.</source>
        <translation>由于内部错误，Quorvane 钱包加密失败。您的 wallet.dat 未被加密。</translation>
    </message>
    <message>
        <source>Quorvane unlock failed</source>
        <translation>Quorvane 钱包解锁失败</translation>
    </message>
    <message>
        <source>The password entered for your Quorvane decryption was incorrect.</source>
        <translation>用于解密 Quorvane 钱包的密码不正确。</translation>
    </message>
    <message>
        <source>Quorvane password was successfully changed.</source>
        <translation>Quorvane 密码已成功更改。</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>警告：大写锁定键已打开！</translation>
    </message>
    <message>
        <source>These older copies of the wallet in the data directory still hold its keys unencrypted: %1.</source>
        <translation>数据目录中的这些旧钱包副本仍以未加密形式保存其密钥：%1。</translation>
    </message>
    <message>
        <source>The wallet file could not be written (%1), as when the disk is full. The password is not changed: the old one stays in force. Free disk space, then try again.</source>
        <translation>无法写入钱包文件 (%1)，如同磁盘已满时一样。密码没有更改：旧密码仍然有效。请释放磁盘空间，然后重试。</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>QLabel { color: #266C3F; }
</source>
        <translation>QLabel { color: #266C3F; }
</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>跳转到区块</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>区块高度:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>区块哈希:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>区块默克尔根:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>区块 nNonce:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>区块 nBits:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>区块时间戳:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>区块难度:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Block Hashrate:</source>
        <translation>区块哈希率:</translation>
    </message>
    <message>
        <source>0000 KH/s</source>
        <translation>0000 KH/s</translation>
    </message>
    <message>
        <source>TX Information</source>
        <translation>交易信息</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>交易 ID:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>输出金额:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>手续费:</translation>
    </message>
    <message>
        <source>For more detailed information,&lt;br /&gt;please visit &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#000000;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;</source>
        <translation>如需更详细的信息，&lt;br /&gt;请访问 &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#000000;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No such transaction</source>
        <translation>没有此交易</translation>
    </message>
    <message>
        <source>Not a transaction ID</source>
        <translation>不是交易 ID</translation>
    </message>
    <message>
        <source>Unknown: an input&apos;s transaction is not found</source>
        <translation>未知：找不到某个输入的交易</translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>网络警报</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>币控制</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>数量:</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>字节:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>金额:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>优先级:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>手续费:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>小额输出:</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>扣除手续费后:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>找零:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>全选/取消全选</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>树状模式</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>列表模式</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>确认数</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>已确认</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>复制地址</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>复制标签</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>复制金额</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>复制交易 ID</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>复制数量</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>复制手续费</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>复制扣除手续费后金额</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>复制字节数</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>复制优先级</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>复制小额输出</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>复制找零</translation>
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
        <translation>中高</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>中低</translation>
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
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>如果交易大小超过 10000 字节，此标签会变红。

 这表示需要至少每 kB %1 的手续费。

 每个输入可能有 +/- 1 字节的偏差。</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>优先级越高的交易越容易被打包进区块。

如果优先级低于“中”，此标签会变红。

 这表示需要至少每 kB %1 的手续费。</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>如果有任何收款人收到的金额小于 %1，此标签会变红。

 这表示需要至少 %2 的手续费。 

 低于最低转发手续费 0.546 倍的金额显示为 DUST（粉尘）。</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>如果找零小于 %1，此标签会变红。

 这表示需要至少 %2 的手续费。</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(无标签)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(找零)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>来自 %1 (%2) 的找零</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>New receiving address</source>
        <translation>新建收款地址</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>新建付款地址</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>编辑收款地址</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>编辑付款地址</translation>
    </message>
    <message>
        <source>Edit Address</source>
        <translation>编辑地址</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>标签(&amp;L)</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>与此地址簿条目关联的标签</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>地址(&amp;A)</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>与此地址簿条目关联的地址。只有付款地址可以修改。</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid Quorvane address.</source>
        <translation>输入的地址“%1”不是有效的 Quorvane 地址。</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>输入的地址“%1”已在地址簿中。</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>无法解锁钱包。</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>生成新密钥失败。</translation>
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
        <translation>版本</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>用法:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>命令行选项</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>界面选项</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>设置语言，例如“de_DE”（默认：系统区域设置）</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>启动时最小化</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>启动时显示启动画面（默认：1）</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>主要(&amp;M)</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 0.0001 recommended.</source>
        <translation>可选的每 kB 交易手续费，有助于确保您的交易被快速处理。大多数交易为 1 kB。建议手续费为 0.0001。</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>支付交易手续费(&amp;F)</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>保留金额不参与权益质押，因此随时可以花费。</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Automatically start Quorvane after logging in to the system.</source>
        <translation>登录系统后自动启动 Quorvane。</translation>
    </message>
    <message>
        <source>&amp;Start Quorvane on system login</source>
        <translation>登录系统时启动 Quorvane(&amp;S)</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>关闭时分离区块和地址数据库。这样可以将它们移动到其他数据目录，但会使关闭变慢。钱包总是会被分离。</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>网络(&amp;N)</translation>
    </message>
    <message>
        <source>Automatically open the Quorvane client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>自动在路由器上打开 Quorvane 客户端端口。仅当路由器支持并启用了 UPnP 时有效。</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>使用 UPnP 映射端口(&amp;U)</translation>
    </message>
    <message>
        <source>Connect to the Quorvane network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>通过 SOCKS 代理连接 Quorvane 网络（例如通过 Tor 连接时）。</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>代理 IP(&amp;I):</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>代理的 IP 地址（例如 127.0.0.1）</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>端口(&amp;P):</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>代理的端口（例如 9050）</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>SOCKS 版本(&amp;V):</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>代理的 SOCKS 版本（例如 5）</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>最小化窗口后仅显示托盘图标。</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>最小化到托盘而不是任务栏(&amp;M)</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>关闭窗口时最小化而不是退出程序。启用此选项后，只有在菜单中选择“退出”才会关闭程序。</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>关闭时最小化(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>显示(&amp;D)</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>用户界面语言(&amp;L):</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting Quorvane.</source>
        <translation>可以在这里设置用户界面语言。此设置将在重启 Quorvane 后生效。</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>金额显示单位(&amp;U):</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>选择在界面中以及发送币时显示的默认单位。</translation>
    </message>
    <message>
        <source>Whether to show Quorvane addresses in the transaction list or not.</source>
        <translation>是否在交易列表中显示 Quorvane 地址。</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>是否显示币控制功能。</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting Quorvane.</source>
        <translation>此设置将在重启 Quorvane 后生效。</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>提供的代理地址无效。</translation>
    </message>
    <message>
        <source>The supplied proxy port is invalid.</source>
        <translation>提供的代理端口无效。</translation>
    </message>
    <message>
        <source>English</source>
        <comment>the name of this translation&apos;s language, written in that language</comment>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>De&amp;tach databases at shutdown</source>
        <translation>关闭时分离数据库(&amp;T)</translation>
    </message>
    <message>
        <source>Connect &amp;through SOCKS proxy:</source>
        <translation>通过 SOCKS 代理连接(&amp;T):</translation>
    </message>
    <message>
        <source>Display addresses in &amp;transaction list</source>
        <translation>在交易列表中显示地址(&amp;T)</translation>
    </message>
    <message>
        <source>Display coin control &amp;features (experts only!)</source>
        <translation>显示币控制功能（仅限专家！）(&amp;F)</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>out of sync</source>
        <translation>未同步</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Quorvane Balance&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;您的 Quorvane 余额&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The displayed information may be out of date.&lt;br /&gt; Your software automatically synchronizes with the Quorvane network,&lt;br /&gt; but this process has not completed yet. Please be patient while it does.</source>
        <translation>显示的信息可能已过时。&lt;br /&gt; 您的软件会自动与 Quorvane 网络同步，&lt;br /&gt; 但此过程尚未完成。请耐心等待。</translation>
    </message>
    <message>
        <source>Your current spendable Quorvane balance</source>
        <translation>您当前可用的 Quorvane 余额</translation>
    </message>
    <message>
        <source>Total of Quorvane that are presently locked earning network rewards 
 and do not yet count toward your spendable balance</source>
        <translation>当前锁定用于赚取网络奖励的 Quorvane 总额，
 尚未计入您的可用余额</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured 
 and do not count towards your spendable balance</source>
        <translation>尚未成熟的挖矿余额，
 不计入您的可用余额</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed 
 and do not yet count toward the spendable balance</source>
        <translation>尚未确认的交易总额，
 尚未计入可用余额</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>未成熟:</translation>
    </message>
    <message>
        <source>Your current total Quorvane balance</source>
        <translation>您当前的 Quorvane 总余额</translation>
    </message>
    <message>
        <source>Spendable:</source>
        <translation>可用:</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>质押:</translation>
    </message>
    <message>
        <source>Unconfirmed:</source>
        <translation>未确认:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed  
 and do not yet count toward the spendable balance</source>
        <translation>尚未确认的交易总额，  
 尚未计入可用余额</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>总计:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Recent Transactions&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;最近的交易&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The displayed information may be out of date.&lt;br /&gt;Your software automatically synchronizes with the Quorvane network after a connection is established,&lt;br /&gt; but this process has not completed yet. Please be patient while it does.</source>
        <translation>显示的信息可能已过时。&lt;br /&gt;建立连接后，您的软件会自动与 Quorvane 网络同步，&lt;br /&gt; 但此过程尚未完成。请耐心等待。</translation>
    </message>
    <message>
        <source>Quorvane not encrypted</source>
        <translation>Quorvane 钱包未加密</translation>
    </message>
    <message>
        <source>Click &apos;Settings&apos; then &apos;Encrypt your Quorvane&apos; in the menu bar to encrypt.</source>
        <translation>要加密，请在菜单栏中点击“设置”，然后点击“加密 Quorvane 钱包”。</translation>
    </message>
    <message>
        <source>Unlock your Quorvane</source>
        <translation>解锁 Quorvane 钱包</translation>
    </message>
    <message>
        <source>Unlock and send transactions will automatically be signed without again prompting for your password until locked or closed. &lt;br /&gt;You will be mining to earn network rewards if you have any mature balance. &lt;br /&gt;Automatic donation of network rewards will be possible, if enabled under &apos;Charity&apos;.</source>
        <translation>解锁后，发送交易时将自动签名，在锁定或关闭之前不会再次要求输入密码。&lt;br /&gt;如果您有已成熟的余额，将进行挖矿以赚取网络奖励。&lt;br /&gt;如果在“慈善”中启用，将可以自动捐赠网络奖励。</translation>
    </message>
    <message>
        <source>Unlock and send transactions will automatically be signed without again prompting for your password until locked or closed. &lt;br /&gt;You will be mining to earn network rewards if you have any mature balance. &lt;br /&gt;Brevalune donations of network rewards will be possible, if enabled under &apos;Charity.&apos;</source>
        <translation>解锁后，发送交易时将自动签名，在锁定或关闭之前不会再次要求输入密码。&lt;br /&gt;如果您有已成熟的余额，将进行挖矿以赚取网络奖励。&lt;br /&gt;如果在“慈善”中启用，将可以通过 Brevalune 捐赠网络奖励。</translation>
    </message>
    <message>
        <source>Lock your Quorvane</source>
        <translation>锁定 Quorvane 钱包</translation>
    </message>
    <message>
        <source>Lock and send transactions will prompt you for your passowrd. &lt;br /&gt;You will not earn network rewards while locked and can not automatically donate them.</source>
        <translation>锁定后，发送交易时将要求输入密码。&lt;br /&gt;锁定期间您不会赚取网络奖励，也无法自动捐赠奖励。</translation>
    </message>
    <message>
        <source>Lock and send transactions will prompt you for your passowrd. &lt;br /&gt;You will not earn network rewards while locked and can not automatically donate them with Brevalune.</source>
        <translation>锁定后，发送交易时将要求输入密码。&lt;br /&gt;锁定期间您不会赚取网络奖励，也无法通过 Brevalune 自动捐赠奖励。</translation>
    </message>
    <message>
        <source>Please wait and allow more peers to connect</source>
        <translation>请等待更多节点连接</translation>
    </message>
    <message>
        <source>Please wait and allow a stronger connection to the Quorvane network.</source>
        <translation>请等待与 Quorvane 网络的连接更稳定。</translation>
    </message>
    <message>
        <source>Please wait and allow full sync</source>
        <translation>请等待完全同步</translation>
    </message>
    <message>
        <source>Full network synchronization can take a long time. &lt;br /&gt;Please allow this software to run as often as possible and finish the process.</source>
        <translation>与网络完全同步可能需要很长时间。&lt;br /&gt;请尽量经常运行本软件，以便完成同步过程。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>not an https address: %1</source>
        <translation>不是 https 地址：%1</translation>
    </message>
    <message>
        <source>no reply within %1 seconds</source>
        <translation>%1 秒内无响应</translation>
    </message>
    <message>
        <source>reply larger than %1 bytes</source>
        <translation>响应超过 %1 字节</translation>
    </message>
</context>
<context>
    <name>RPCConsole</name>
    <message>
        <source>Quorvane - Debug window</source>
        <translation>Quorvane - 调试窗口</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>Quorvane Core Wallet</source>
        <translation>Quorvane Core 钱包</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>客户端名称</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>客户端版本</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>使用的 OpenSSL 版本</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>编译日期</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>启动时间</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>连接数</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>在测试网上</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>区块链</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>当前区块数</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>预计总区块数</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>最后区块时间</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>调试日志文件</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Open the Quorvane debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>从当前数据目录打开 Quorvane 调试日志文件。日志文件较大时可能需要几秒钟。</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>命令行选项</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>显示(&amp;S)</translation>
    </message>
    <message>
        <source>Show the Quorvane-Qt help message to get a list with possible Quorvane command-line options.</source>
        <translation>显示 Quorvane-Qt 帮助信息，获取可用的 Quorvane 命令行选项列表。</translation>
    </message>
    <message>
        <source> &amp;Information </source>
        <translation> 信息(&amp;I) </translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>清空控制台</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>控制台(&amp;C)</translation>
    </message>
    <message>
        <source>Welcome to the Quorvane RPC console.</source>
        <translation>欢迎使用 Quorvane RPC 控制台。</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>使用上下方向键浏览历史记录，按 &lt;b&gt;Ctrl-L&lt;/b&gt; 清屏。</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>输入 &lt;b&gt;help&lt;/b&gt; 查看可用命令概览。</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>发送币</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>币控制功能</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>输入...</translation>
    </message>
    <message>
        <source>automatically selected</source>
        <translation>自动选择</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>余额不足！</translation>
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
        <translation>字节:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>金额:</translation>
    </message>
    <message>
        <source>0.00 QRV</source>
        <translation>0.00 QRV</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>优先级:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>手续费:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>小额输出:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>扣除手续费后:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>找零</translation>
    </message>
    <message>
        <source>custom change address</source>
        <translation>自定义找零地址</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>一次发送给多个收款人</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>添加收款人(&amp;R)</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>移除所有交易字段</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>余额:</translation>
    </message>
    <message>
        <source>123.456 QRV</source>
        <translation>123.456 QRV</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>确认发送操作</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>发送(&amp;E)</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>输入 Quorvane 地址（例如 EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd）</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>复制数量</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>复制金额</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>复制手续费</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>复制扣除手续费后金额</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>复制字节数</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>复制优先级</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>复制小额输出</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>复制找零</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 发送到 %2 (%3)</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>确定要发送 %1 吗？</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 和 </translation>
    </message>
    <message>
        <source>The change goes to %1, an address this wallet does not own.</source>
        <translation>找零将发送到 %1，该地址不属于此钱包。</translation>
    </message>
    <message>
        <source>Confirm Send Quorvane</source>
        <translation>确认发送 Quorvane</translation>
    </message>
    <message>
        <source>Confirm custom change address</source>
        <translation>确认自定义找零地址</translation>
    </message>
    <message>
        <source>The change of this payment goes to %1, which is not an address of this wallet: whoever holds its key receives it. Send the change there?</source>
        <translation>这笔付款的找零将发送到 %1，它不是此钱包的地址：持有其密钥的人将收到找零。确定把找零发送到那里吗？</translation>
    </message>
    <message>
        <source>Send Quorvane</source>
        <translation>发送 Quorvane</translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>支付金额必须大于 0。</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>收款地址无效，请重新检查。</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>金额超出您的余额。</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>加上 %1 的交易手续费后，总额超出您的余额。</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>发现重复地址：每次发送操作只能向每个地址发送一次。</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>错误：创建交易失败。</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>错误：交易被拒绝。如果钱包中的部分币已被花费，就可能发生这种情况，例如您使用了 wallet.dat 的副本，币在副本中被花费了，但在这里没有标记为已花费。</translation>
    </message>
    <message>
        <source>WARNING: Invalid Quorvane address</source>
        <translation>警告：无效的 Quorvane 地址</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(无标签)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>警告：未知的找零地址</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>全部清除(&amp;C)</translation>
    </message>
    <message>
        <source>Error: The payment needs too many inputs; send a smaller amount or consolidate your coins first.</source>
        <translation>错误：此付款需要的输入过多；请发送较小的金额，或先合并您的币。</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pay To:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;付给:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The Quorvane address to send the payment to  (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>付款的目标 Quorvane 地址（例如 EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd）</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>从地址簿中选择地址</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>从剪贴板粘贴地址</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>移除此收款人</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Label:&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;标签:&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>为此地址输入标签，以将其添加到您的地址簿</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;金额:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>输入 Quorvane 地址（例如 EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd）</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>签名 - 签名 / 验证消息</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>签名消息(&amp;S)</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>您可以用自己的地址签名消息，以证明您拥有这些地址。注意不要签名任何含糊不清的内容，因为网络钓鱼攻击可能会试图骗您签名，把您的身份交给他们。只签名您同意的、内容完整详细的声明。</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>用于签名消息的地址（例如 EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd）</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>从地址簿中选择一个地址</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>从剪贴板粘贴地址</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>在此输入您要签名的消息</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>将当前签名复制到系统剪贴板</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this Quorvane address</source>
        <translation>签名消息以证明您拥有此 Quorvane 地址</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>重置所有签名消息字段</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>验证消息(&amp;V)</translation>
    </message>
    <message>
        <source>Enter the signing Quorvane address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>在下方输入签名的 Quorvane 地址、消息（请确保准确复制换行符、空格、制表符等）和签名以验证消息。注意不要从签名中读出比已签名消息本身更多的内容，以免被中间人攻击欺骗。</translation>
    </message>
    <message>
        <source>The account address the message was signed with (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>签名该消息所用的地址（例如 EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd）</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified Quorvane account address</source>
        <translation>验证消息，确保它是用指定的 Quorvane 地址签名的</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>重置所有验证消息字段</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>输入 Quorvane 地址（例如 EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd）</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>点击“签名消息”生成签名</translation>
    </message>
    <message>
        <source>Enter Quorvane signature</source>
        <translation>输入 Quorvane 签名</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>输入的地址无效。</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>输入的地址没有对应的密钥。</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>请检查地址后重试。</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>钱包解锁已取消。</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>无法获得输入地址的私钥。</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>消息签名失败。</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>消息已签名。</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>无法解码签名。</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>请检查签名后重试。</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>签名与消息摘要不匹配。</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>消息验证失败。</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>消息已验证。</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>签名消息(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>全部清除(&amp;C)</translation>
    </message>
    <message>
        <source>Verify &amp;Message</source>
        <translation>验证消息(&amp;M)</translation>
    </message>
</context>
<context>
    <name>StakeForCharityDialog</name>
    <message>
        <source>Stake For Charity</source>
        <translation>慈善权益质押</translation>
    </message>
    <message>
        <source>Percentage of your network rewards (stake rewards) to send</source>
        <translation>要发送的网络奖励（权益质押奖励）百分比</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span&gt;Percentage to give:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span&gt;捐赠比例:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Minimum amount to send</source>
        <translation>最小发送金额</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Minimum Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;最小金额:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum amount to send</source>
        <translation>最大发送金额</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Maximum Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;最大金额:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter whole numbers 1 - 100</source>
        <translation>输入 1 到 100 的整数</translation>
    </message>
    <message>
        <source>Account address to send percentage of network rewards to</source>
        <translation>接收网络奖励百分比的地址</translation>
    </message>
    <message>
        <source>                                    Charity Select:</source>
        <translation>                                    选择慈善机构:</translation>
    </message>
    <message>
        <source>Select an Quorvane Orvalith™ or select &apos;Manual Address Entry&apos; to enter any Quorvane address.</source>
        <translation>选择一个 Quorvane Orvalith™，或选择“手动输入地址”以输入任意 Quorvane 地址。</translation>
    </message>
    <message>
        <source>Manual Address Entry</source>
        <translation>手动输入地址</translation>
    </message>
    <message>
        <source>Quorvane Foundation</source>
        <translation>Quorvane 基金会</translation>
    </message>
    <message>
        <source>Click to download the current Quorvane Orvaliths™ </source>
        <translation>点击下载最新的 Quorvane Orvaliths™ </translation>
    </message>
    <message>
        <source>Refresh Charities</source>
        <translation>刷新慈善机构</translation>
    </message>
    <message>
        <source>                                    Charity Address:</source>
        <translation>                                    慈善机构地址:</translation>
    </message>
    <message>
        <source>Quorvane address to send percentage of network rewards to after maturity.</source>
        <translation>成熟后接收网络奖励百分比的 Quorvane 地址。</translation>
    </message>
    <message>
        <source>Enter account address to send to</source>
        <translation>输入要发送到的地址</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>从地址簿中选择一个地址</translation>
    </message>
    <message>
        <source>Copy the current Quorvane address to the system clipboard</source>
        <translation>将当前的 Quorvane 地址复制到系统剪贴板</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>The amount left over returned to you (expert only, safe to ignore)</source>
        <translation>退还给您的剩余金额（仅限专家，可忽略）</translation>
    </message>
    <message>
        <source>                                    Change Address:</source>
        <translation>                                    找零地址:</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Save any changes and enable Quorvane Brevalune™ &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;保存更改并启用 Quorvane Brevalune™ &lt;/span&gt;</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Disable Quorvane Brevalune™ &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;禁用 Quorvane Brevalune™ &lt;/span&gt;</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Quorvane Brevalune™ allows you to automatically send up to 100% of your network rewards to another Quorvane address after it matures. Note that you pay the transaction fee (min .0001 QRV) in addition to the percentage. </source>
        <translation>Quorvane Brevalune™ 可在网络奖励成熟后，自动将其中最多 100% 发送到另一个 Quorvane 地址。请注意，除该百分比外，您还需支付交易手续费（最低 0.0001 QRV）。 </translation>
    </message>
    <message>
        <source>Learn more at </source>
        <translation>了解更多: </translation>
    </message>
    <message>
        <source> % </source>
        <translation> % </translation>
    </message>
    <message>
        <source>Enter Quorvane Address</source>
        <translation>输入 Quorvane 地址</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(可选)</translation>
    </message>
    <message>
        <source>Thank you for giving to The Quorvane Foundation 

</source>
        <translation>感谢您向 Quorvane 基金会捐赠 

</translation>
    </message>
    <message>
        <source>You are sending to manually entered address: </source>
        <translation>您正在发送到手动输入的地址: </translation>
    </message>
    <message>
        <source>The entered address:&lt;br /&gt; </source>
        <translation>输入的地址:&lt;br /&gt; </translation>
    </message>
    <message>
        <source> is invalid. &lt;br /&gt;Please check the address and try again &lt;br /&gt;or select from the drop-down menu.</source>
        <translation> 无效。&lt;br /&gt;请检查地址后重试，&lt;br /&gt;或从下拉菜单中选择。</translation>
    </message>
    <message>
        <source>The entered address: &lt;br /&gt; </source>
        <translation>输入的地址: &lt;br /&gt; </translation>
    </message>
    <message>
        <source> &lt;br /&gt;is your own. &lt;br /&gt;Please check the address and try again &lt;br /&gt;or select from the drop-down menu.</source>
        <translation> &lt;br /&gt;是您自己的地址。&lt;br /&gt;请检查地址后重试，&lt;br /&gt;或从下拉菜单中选择。</translation>
    </message>
    <message>
        <source>Please enter whole numbers, 1 through 100, for percentage</source>
        <translation>请为百分比输入 1 到 100 的整数</translation>
    </message>
    <message>
        <source>Min Amount is too low, please re-enter.</source>
        <translation>最小金额过低，请重新输入。</translation>
    </message>
    <message>
        <source>Max Amount is too high, please re-enter.</source>
        <translation>最大金额过高，请重新输入。</translation>
    </message>
    <message>
        <source>Min Amount is not a number, please re-enter.</source>
        <translation>最小金额不是数字，请重新输入。</translation>
    </message>
    <message>
        <source>Min Amount is too high, please re-enter.</source>
        <translation>最小金额过高，请重新输入。</translation>
    </message>
    <message>
        <source>Max Amount is not a number, please re-enter.</source>
        <translation>最大金额不是数字，请重新输入。</translation>
    </message>
    <message>
        <source>Max Amount is too low, please re-enter.</source>
        <translation>最大金额过低，请重新输入。</translation>
    </message>
    <message>
        <source>Min Amount more than Max Amount, please re-enter.</source>
        <translation>最小金额大于最大金额，请重新输入。</translation>
    </message>
    <message>
        <source>Confirm stake for charity</source>
        <translation>确认慈善权益质押</translation>
    </message>
    <message>
        <source>Send %1% of every stake reward to this address?

%2</source>
        <translation>将每笔权益质押奖励的 %1% 发送到此地址？

%2</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>未保存任何内容。</translation>
    </message>
    <message>
        <source>The settings could not be saved in the wallet file.</source>
        <translation>无法将设置保存到钱包文件。</translation>
    </message>
    <message>
        <source>Quorvane Brevalune is now off and saved off.</source>
        <translation>Quorvane Brevalune 现已关闭，并已保存。</translation>
    </message>
    <message>
        <source>Quorvane Brevalune is now off, but the wallet file could not be written.</source>
        <translation>Quorvane Brevalune 现已关闭，但无法写入钱包文件。</translation>
    </message>
    <message>
        <source>Data refreshed from </source>
        <translation>数据刷新自 </translation>
    </message>
    <message>
        <source>&lt;br /&gt;Select a cause you find charitable&lt;br /&gt;and click the &apos;Enable&apos; button to apply changes.</source>
        <translation>&lt;br /&gt;选择一项您认为有益的慈善事业，&lt;br /&gt;然后点击“启用”按钮应用更改。</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Click the &apos;Enable&apos; button above to save &lt;br /&gt;and start Quorvane Brevalune.</source>
        <translation>&lt;br /&gt;点击上方的“启用”按钮以保存&lt;br /&gt;并启动 Quorvane Brevalune。</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>了解更多</translation>
    </message>
    <message>
        <source>Your donation will be used by the %1 &lt;br /&gt;under the guidance of the board and community.</source>
        <translation>您的捐款将由 %1 &lt;br /&gt;在理事会和社区的指导下使用。</translation>
    </message>
    <message>
        <source>You can donate to any Quorvane address you wish.</source>
        <translation>您可以捐赠给任意 Quorvane 地址。</translation>
    </message>
    <message>
        <source>Thank you for donating to the %1</source>
        <translation>感谢您向 %1 捐赠</translation>
    </message>
    <message>
        <source>You must unlock your Quorvane software &lt;br /&gt;for Quorvane Brevalune to proceed to: </source>
        <translation>您必须解锁 Quorvane 钱包，&lt;br /&gt;Quorvane Brevalune 才能继续发送到: </translation>
    </message>
    <message>
        <source>Please enter the Quorvane address &lt;br /&gt;or select from the drop-down &lt;br /&gt;and then click &apos;Enable&apos;</source>
        <translation>请输入 Quorvane 地址&lt;br /&gt;或从下拉菜单中选择，&lt;br /&gt;然后点击“启用”</translation>
    </message>
    <message>
        <source>Please unlock your Quorvane software for sending (not staking only) &lt;br /&gt; for Quorvane Brevalune to proceed.</source>
        <translation>请将 Quorvane 钱包解锁用于发送（而不仅是权益质押），&lt;br /&gt; 以便 Quorvane Brevalune 继续。</translation>
    </message>
    <message>
        <source>Please unlock your Quorvane software for spending, not staking only, &lt;br /&gt;for Quorvane Brevalune to proceed.</source>
        <translation>请将 Quorvane 钱包解锁用于花费，而不仅是权益质押，&lt;br /&gt;以便 Quorvane Brevalune 继续。</translation>
    </message>
    <message>
        <source>The entered change address:&lt;br /&gt;&quot;%1&quot; &lt;br /&gt;is invalid. &lt;br /&gt;Please check the address and try again.</source>
        <translation>输入的找零地址:&lt;br /&gt;“%1” &lt;br /&gt;无效。&lt;br /&gt;请检查地址后重试。</translation>
    </message>
    <message>
        <source>The entered change address:&lt;br /&gt;&quot;%1&quot;&lt;br /&gt;is not your own. &lt;br /&gt;Please check the address and try again.</source>
        <translation>输入的找零地址:&lt;br /&gt;“%1”&lt;br /&gt;不是您自己的地址。&lt;br /&gt;请检查地址后重试。</translation>
    </message>
    <message>
        <source>Quorvane Brevalune enabled to:&lt;br /&gt; %1 at a rate of %2%</source>
        <translation>Quorvane Brevalune 已启用，发送到:&lt;br /&gt; %1，比例为 %2%</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下载...</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Digging</source>
        <translation>挖矿</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:900; color: #000000;&quot;&gt;Quorvane Network Statistics&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:900; color: #000000;&quot;&gt;Quorvane 网络统计&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Block Height&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;区块高度&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00000</source>
        <translation>00000</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW Block Reward&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(ended)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW 区块奖励&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(已结束)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW Difficulty&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(ended)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW 难度&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(已结束)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0.0002</source>
        <translation>0.0002</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoS Difficulty&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoS 难度&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Net Hashrate&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;全网哈希率&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 MH/s</source>
        <translation>0 MH/s</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Last Block Time&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;最后区块时间&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Connections&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;连接数&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Current QRV Supply&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;当前 QRV 供应量&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>250</source>
        <translation>250</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Your Stake Weight&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;您的质押权重&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Network Stake Weight&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;全网质押权重&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Current Mining Phase&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;当前挖矿阶段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>POW</source>
        <translation>POW</translation>
    </message>
    <message>
        <source>Update Statistics</source>
        <translation>更新统计</translation>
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
        <translation>更新统计 %1</translation>
    </message>
</context>
<context>
    <name>TovrikGUI</name>
    <message>
        <source>A fatal error occurred. Quorvane can no longer continue safely and will quit.</source>
        <translation>发生致命错误。Quorvane 无法再安全地继续运行，即将退出。</translation>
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
            <numerusform>%n 分钟前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n 小时前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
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
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>Synchronizing with the Quorvane network...</source>
        <translation>正在与 Quorvane 网络同步...</translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>剩余约 %n 个区块</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %1 of %n blocks of Quorvane history (%2% done).</source>
        <translation>
            <numerusform>已下载 Quorvane 历史记录 %n 个区块中的 %1 个（已完成 %2%）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %n blocks of transaction history.</source>
        <translation>
            <numerusform>已下载 %n 个区块的交易历史记录。</numerusform>
        </translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>已是最新</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>正在追赶...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>最后收到的区块生成于 %1。</translation>
    </message>
    <message>
        <source>You are not currently donating your network rewards to a charity</source>
        <translation>您目前没有将网络奖励捐赠给慈善机构</translation>
    </message>
    <message>
        <source>Earning network rewards&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Estimated time to earn your next network reward is %3</source>
        <translation>正在赚取网络奖励&lt;br&gt;您的权重为 %1&lt;br&gt;全网权重为 %2&lt;br&gt;预计获得下一次网络奖励的时间为 %3</translation>
    </message>
    <message>
        <source>Thank you for donating your network rewards to charity</source>
        <translation>感谢您将网络奖励捐赠给慈善机构</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is locked</source>
        <translation>钱包已锁定，未在赚取网络奖励</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is offline</source>
        <translation>软件处于离线状态，未在赚取网络奖励</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is syncing</source>
        <translation>软件正在同步，未在赚取网络奖励</translation>
    </message>
    <message>
        <source>Not earning network rewards</source>
        <translation>未在赚取网络奖励</translation>
    </message>
    <message>
        <source>Not earning network rewards because you don&apos;t have mature Quorvane</source>
        <translation>您没有已成熟的 Quorvane，未在赚取网络奖励</translation>
    </message>
    <message>
        <source>&lt;b&gt;Not encrypted&lt;/b&gt;</source>
        <translation>&lt;b&gt;未加密&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>&lt;b&gt;已加密&lt;/b&gt;，当前&lt;b&gt;已锁定&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>&lt;b&gt;已加密&lt;/b&gt;，当前&lt;b&gt;已解锁&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Quorvane® Core - Wallet v1.9.5</source>
        <translation>Quorvane® Core - 钱包 v1.9.5</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>概览(&amp;O)</translation>
    </message>
    <message>
        <source>Show general overview of your Quorvane balance</source>
        <translation>显示 Quorvane 余额概览</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>发送(&amp;N)</translation>
    </message>
    <message>
        <source>Send to an Quorvane address</source>
        <translation>发送到 Quorvane 地址</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>接收(&amp;R)</translation>
    </message>
    <message>
        <source>Show your list of Quorvane addresses for receiving Quorvane</source>
        <translation>显示您用于接收 Quorvane 的地址列表</translation>
    </message>
    <message>
        <source>&amp;Charity</source>
        <translation>慈善(&amp;C)</translation>
    </message>
    <message>
        <source>Stake your Quorvane for an Quorvane Orvalith™ or address of your choice</source>
        <translation>为 Quorvane Orvalith™ 或您选择的地址质押您的 Quorvane</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>交易(&amp;T)</translation>
    </message>
    <message>
        <source>Browse your Quorvane transaction history</source>
        <translation>浏览您的 Quorvane 交易历史</translation>
    </message>
    <message>
        <source>&amp;Addresses</source>
        <translation>地址(&amp;A)</translation>
    </message>
    <message>
        <source>Edit the list of your stored Quorvane addresses and labels</source>
        <translation>编辑已保存的 Quorvane 地址和标签列表</translation>
    </message>
    <message>
        <source>&amp;Explorer</source>
        <translation>浏览器(&amp;E)</translation>
    </message>
    <message>
        <source>Explore your copy of the Quorvane blockchain</source>
        <translation>浏览您本地的 Quorvane 区块链副本</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>统计(&amp;I)</translation>
    </message>
    <message>
        <source>View Quorvane network statistics</source>
        <translation>查看 Quorvane 网络统计</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>退出程序</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <translation>关于 Quorvane(&amp;A)</translation>
    </message>
    <message>
        <source>Show information about Quorvane</source>
        <translation>显示 Quorvane 的相关信息</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>关于 Qt(&amp;Q)</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>显示 Qt 的相关信息</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <source>Modify configuration options for your Quorvane</source>
        <translation>修改 Quorvane 钱包的配置选项</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>显示 / 隐藏(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Encrypt your Quorvane...</source>
        <translation>加密 Quorvane 钱包(&amp;E)...</translation>
    </message>
    <message>
        <source>Encrypt your Quorvane</source>
        <translation>加密 Quorvane 钱包</translation>
    </message>
    <message>
        <source>&amp;Backup your Quorvane...</source>
        <translation>备份 Quorvane 钱包(&amp;B)...</translation>
    </message>
    <message>
        <source>Backup your Quorvane to another location</source>
        <translation>将 Quorvane 钱包备份到其他位置</translation>
    </message>
    <message>
        <source>&amp;Change password...</source>
        <translation>更改密码(&amp;C)...</translation>
    </message>
    <message>
        <source>Change the password used for your Quorvane encryption</source>
        <translation>更改用于加密 Quorvane 钱包的密码</translation>
    </message>
    <message>
        <source>&amp;Unlock your Quorvane...</source>
        <translation>解锁 Quorvane 钱包(&amp;U)...</translation>
    </message>
    <message>
        <source>Prompt for password to unlock your Quorvane</source>
        <translation>输入密码以解锁 Quorvane 钱包</translation>
    </message>
    <message>
        <source>&amp;Lock your Quorvane.</source>
        <translation>锁定 Quorvane 钱包(&amp;L).</translation>
    </message>
    <message>
        <source>Lock your Quorvane</source>
        <translation>锁定 Quorvane 钱包</translation>
    </message>
    <message>
        <source>Sign &amp;message...</source>
        <translation>签名消息(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Verify message...</source>
        <translation>验证消息(&amp;V)...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>将当前标签页中的数据导出到文件</translation>
    </message>
    <message>
        <source>&amp;Debug window</source>
        <translation>调试窗口(&amp;D)</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>打开调试和诊断控制台</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>标签页工具栏</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[testnet]</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to the Quorvane network</source>
        <translation>
            <numerusform>与 Quorvane 网络的活动连接：%n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the Quorvane network.  Do you want to pay the fee?</source>
        <translation>此交易超出了大小限制。您仍然可以支付 %1 的手续费来发送它，这笔手续费将付给处理您交易的节点，并帮助支持 Quorvane 网络。您要支付此手续费吗？</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>确认交易手续费</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>已发送交易</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>收到交易</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>日期: %1
金额: %2
类型: %3
地址: %4
</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>URI 处理</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid Quorvane address or malformed URI parameters.</source>
        <translation>无法解析 URI！这可能是由无效的 Quorvane 地址或格式错误的 URI 参数导致的。</translation>
    </message>
    <message>
        <source>Backup Quorvane</source>
        <translation>备份 Quorvane</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>钱包数据 (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>备份失败</translation>
    </message>
    <message>
        <source>There was an error trying to save the Quorvane data to the new location.</source>
        <translation>尝试将 Quorvane 数据保存到新位置时出错。</translation>
    </message>
    <message>
        <source>Runaway exception</source>
        <translation>未处理的异常</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>导出(&amp;E)...</translation>
    </message>
</context>
<context>
    <name>TovrikUnits</name>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Whole Quorvane unit &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Quorvane 整单位 &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Milli-Quorvane unit (1 / 1,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;毫 Quorvane (1 / 1,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Micro-Quorvane unit (1 / 1,000,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;微 Quorvane (1 / 1,000,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Debit</source>
        <translation>借方</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>贷方</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>已生成</translation>
    </message>
    <message>
        <source>From</source>
        <translation>来自</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>自己的地址</translation>
    </message>
    <message>
        <source>label</source>
        <translation>标签</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>还需 %n 个区块成熟</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>未被接受</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>交易手续费</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>调试信息</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>交易</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>true</source>
        <translation>是</translation>
    </message>
    <message>
        <source>false</source>
        <translation>否</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>在 %n 个区块内未确定</numerusform>
        </translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>在 %1 之前未确定</translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>有冲突</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/离线</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/未确认</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmations</source>
        <translation>
            <numerusform>%n 次确认</numerusform>
        </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>，尚未成功广播</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>，已通过 %n 个节点广播</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>净额</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>交易 ID</translation>
    </message>
    <message>
        <source>Generated coins must mature 60 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>生成的币必须经过 60 个区块成熟后才能花费。生成此区块时，它已被广播到网络以加入区块链。如果它未能进入区块链，其状态将变为“未被接受”，且无法花费。如果另一个节点在您生成区块后几秒内也生成了区块，偶尔会出现这种情况。</translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction Details</source>
        <translation>交易详情</translation>
    </message>
    <message>
        <source>This shows a detailed description of the transaction</source>
        <translation>此处显示交易的详细描述</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmations)</source>
        <translation>
            <numerusform>已确认（%n 次确认）</numerusform>
        </translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>在 %1 之前未确定</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>还将在 %n 个区块内未确定</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>未确认</translation>
    </message>
    <message>
        <source>Confirming (%1 of %2 recommended confirmations)</source>
        <translation>确认中（%1 / %2 次推荐确认）</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>有冲突</translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmations, will be available after %1)</source>
        <translation>
            <numerusform>未成熟（%n 次确认，将在 %1 后可用）</numerusform>
        </translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>此区块未被任何其他节点收到，可能不会被接受！</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>已生成但未被接受</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>已挖出</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>发送到</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>收款地址</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>收款来源</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>付给自己</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(不适用)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>交易状态。将鼠标悬停在此字段上可显示确认数。</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>收到交易的日期和时间。</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>交易类型。</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>交易的目标地址。</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>从余额中扣除或添加到余额的金额。</translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>上月</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>今年</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>范围...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>收款地址</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>发送到</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>给自己</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>已挖出</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>输入地址或标签进行搜索</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>最小金额</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>复制地址</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>复制标签</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>复制金额</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>复制交易 ID</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>编辑标签</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>显示交易详情</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>范围:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>付给自己</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>导出交易数据</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>逗号分隔文件 (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>已确认</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>导出出错</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>正在发送...</translation>
    </message>
</context>
<context>
    <name>tovrik-core</name>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>警告：磁盘空间不足！</translation>
    </message>
    <message>
        <source>Warning: The wallet database could not be written (%s). Free disk space, then restart: the database logs keep what was written before.</source>
        <translation>警告：无法写入钱包数据库 (%s)。请释放磁盘空间后重新启动：数据库日志会保留之前写入的内容。</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>-paytxfee=&lt;amount&gt; 的金额无效：&apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>警告：-paytxfee 设置得非常高！这是您发送交易时将支付的交易手续费。</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>-mininput=&lt;amount&gt; 的金额无效：&apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid value for %s: &apos;%s&apos; (a whole number from %lld to %lld)</source>
        <translation>%s 的值无效：&apos;%s&apos;（应为 %lld 到 %lld 之间的整数）</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>钱包 %s 位于数据目录 %s 之外。</translation>
    </message>
    <message>
        <source>Cannot write the lock file %s: %s</source>
        <translation>无法写入锁文件 %s：%s</translation>
    </message>
    <message>
        <source>Cannot lock the lock file %s: %s</source>
        <translation>无法锁定锁文件 %s：%s</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  Quorvane is probably already running.</source>
        <translation>无法锁定数据目录 %s。Quorvane 可能已在运行。</translation>
    </message>
    <message>
        <source>Salvage of %s failed</source>
        <translation>修复 %s 失败</translation>
    </message>
    <message>
        <source>%s corrupt, salvage failed</source>
        <translation>%s 已损坏，修复失败</translation>
    </message>
    <message>
        <source>no key could be recovered</source>
        <translation>未能恢复任何密钥</translation>
    </message>
    <message>
        <source>no record could be recovered</source>
        <translation>未能恢复任何记录</translation>
    </message>
    <message>
        <source>; the file is left as it was.</source>
        <translation>；文件保持原样。</translation>
    </message>
    <message>
        <source>Salvaged %u keys of %s (key records only).</source>
        <translation>已修复 %u 个密钥，来自 %s（仅密钥记录）。</translation>
    </message>
    <message>
        <source>Warning: %s corrupt, data salvaged! %u of %u records recovered, %u of them keys.</source>
        <translation>警告：%s 已损坏，数据已修复！恢复了 %u / %u 条记录，其中 %u 条为密钥。</translation>
    </message>
    <message>
        <source> %u key records could not be read and were dropped.</source>
        <translation> 有 %u 条密钥记录无法读取，已丢弃。</translation>
    </message>
    <message>
        <source> The file was damaged: records in the damaged part are lost.</source>
        <translation> 文件已损坏：损坏部分中的记录已丢失。</translation>
    </message>
    <message>
        <source> Some records could not be stored and are lost.</source>
        <translation> 部分记录无法保存，已丢失。</translation>
    </message>
    <message>
        <source> Original %s saved as %s in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation> 原始 %s 已另存为 %s，位于 %s；如果您的余额或交易不正确，应从备份中恢复。</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>正在验证数据库完整性...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>初始化数据库环境 %s 时出错！要恢复，请先备份该目录，然后删除其中除 wallet.dat 以外的所有内容。</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>请求了未知的 -socks 代理版本：%i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>-onlynet 中指定了未知网络：&apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>无效的 -proxy 地址：&apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>无效的 -tor 地址：&apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>无法解析 -bind 地址：&apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>无法在任何端口上监听。如果您希望如此，请使用 -listen=0。</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>无法解析 -externalip 地址：&apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>-reservebalance=&lt;amount&gt; 的金额无效</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>无法签名检查点，checkpointkey 是否有误？
</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>加载 blkindex.dat 出错</translation>
    </message>
    <message>
        <source>%s: the output is in debug.log; the node does not start with this option.</source>
        <translation>%s：输出已写入 debug.log；使用此选项时节点不会启动。</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>正在加载区块索引...</translation>
    </message>
    <message>
        <source>A stop was requested while the block index loaded: the node does not start.</source>
        <translation>加载区块索引时收到停止请求：节点不会启动。</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>正在重新扫描...</translation>
    </message>
    <message>
        <source>Warning: the wallet rescan stopped at a block that could not be read; transactions after it may be missing. See debug.log.</source>
        <translation>警告：钱包重新扫描停在了一个无法读取的区块；该区块之后的交易可能缺失。请参阅 debug.log。</translation>
    </message>
    <message>
        <source>Zapping all transactions from wallet...</source>
        <translation>正在清除钱包中的所有交易...</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>加载 wallet.dat 出错：钱包已损坏</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>正在加载钱包...</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>警告：读取 wallet.dat 出错！所有密钥都已正确读取，但交易数据或地址簿条目可能缺失或不正确。</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of Quorvane</source>
        <translation>加载 wallet.dat 出错：钱包需要更新版本的 Quorvane</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart Quorvane to complete</source>
        <translation>钱包需要重写：请重新启动 Quorvane 以完成</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>加载 wallet.dat 出错</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>无法降级钱包</translation>
    </message>
    <message>
        <source>Cannot initialize keypool</source>
        <translation>无法初始化密钥池</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>无法写入默认地址</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>正在导入区块链数据文件。</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>正在导入区块链引导数据文件。</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>正在加载地址...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>错误：无法启动节点</translation>
    </message>
    <message>
        <source>Cannot open the log file %s</source>
        <translation>无法打开日志文件 %s</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>加载完成</translation>
    </message>
    <message>
        <source>Cannot use %s: %s</source>
        <translation>无法使用 %s：%s</translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation>错误：%s</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>区块创建选项:</translation>
    </message>
    <message>
        <source>SSL options: (see the Quorvane manual for SSL setup instructions)</source>
        <translation>SSL 选项：（SSL 设置说明请参阅 Quorvane 手册）</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>此帮助信息</translation>
    </message>
    <message>
        <source>Specify configuration file (default: quorvane.conf)</source>
        <translation>指定配置文件（默认：quorvane.conf）</translation>
    </message>
    <message>
        <source>Specify pid file (default: quorvaned.pid)</source>
        <translation>指定 pid 文件（默认：quorvaned.pid）</translation>
    </message>
    <message>
        <source>Specify data directory</source>
        <translation>指定数据目录</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>指定钱包文件（在数据目录中）</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>设置数据库缓存大小，单位为兆字节（默认：25）</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>设置数据库磁盘日志大小，单位为兆字节（默认：100）</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>指定连接超时，单位为毫秒（默认：5000）</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>通过 SOCKS 代理连接</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>选择要使用的 SOCKS 代理版本（4-5，默认：5）</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>使用代理访问 Tor 隐藏服务（默认：与 -proxy 相同）</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>允许对 -addnode、-seednode 和 -connect 进行 DNS 查询</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 5757 or testnet: 15757)</source>
        <translation>在 &lt;port&gt; 上监听连接（默认：5757，测试网：15757）</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>最多与 &lt;n&gt; 个节点保持连接（默认：125）</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>添加一个要连接的节点，并尽量保持连接</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>仅连接到指定的节点</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>连接到一个节点以获取节点地址，然后断开</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>指定您自己的公网地址</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>仅连接到 &lt;net&gt; 网络中的节点（IPv4、IPv6 或 Tor）</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>发现自己的 IP 地址（默认：监听且未设置 -externalip 时为 1）</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 (off)</source>
        <translation>通过 IRC 查找节点（默认：0（关闭）</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>接受外部连接（默认：未设置 -proxy 或 -connect 时为 1）</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>绑定到指定地址。IPv6 请使用 [host]:port 表示法</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>通过 DNS 查询查找节点（默认：1）</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>质押您的币以支持网络并获得奖励（默认：1）</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>与其他节点同步时间。如果您的系统时间准确（例如通过 NTP 同步），请禁用（默认：1）</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>检查点同步策略（默认：strict）</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>断开行为异常节点的阈值（默认：100）</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>禁止行为异常的节点重新连接的秒数（默认：86400）</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>每个连接的最大接收缓冲区，&lt;n&gt;*1000 字节（默认：5000）</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>每个连接的最大发送缓冲区，&lt;n&gt;*1000 字节（默认：1000）</translation>
    </message>
    <message>
        <source>Use UPnP to map the listening port (default: 1 when listening)</source>
        <translation>使用 UPnP 映射监听端口（默认：监听时为 1）</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>分离区块和地址数据库。会增加关闭时间（默认：0）</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>为您发送的交易添加的每 KB 手续费</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0.01)</source>
        <translation>创建交易时，忽略金额小于此值的输入（默认：0.01）</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>接受命令行和 JSON-RPC 命令</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>使用测试网络</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>输出额外的调试信息。包含所有其他 -debug* 选项</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>输出额外的网络调试信息</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>在调试输出前添加时间戳</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>客户端启动时收缩 debug.log 文件（默认：未设置 -debug 时为 1）</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>将跟踪/调试信息发送到控制台，而不是 debug.log 文件</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>JSON-RPC 连接的用户名</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>JSON-RPC 连接的密码</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 5758 or testnet: 15758)</source>
        <translation>在 &lt;port&gt; 上监听 JSON-RPC 连接（默认：5758，测试网：15758）</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>允许来自指定 IP 地址的 JSON-RPC 连接</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt; (default: 127.0.0.1)</source>
        <translation>向运行在 &lt;ip&gt; 上的节点发送命令（默认：127.0.0.1）</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>最佳区块变化时执行命令（命令中的 %s 会被替换为区块哈希）</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>钱包交易变化时执行命令（命令中的 %s 会被替换为 TxID）</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>找零需要确认（默认：0）</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>强制交易脚本使用规范的 PUSH 操作符（默认：1）</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>收到相关警报时执行命令（命令中的 %s 会被替换为消息）</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>将钱包升级到最新格式</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>将密钥池大小设置为 &lt;n&gt;（默认：100）</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>重新扫描区块链以查找缺失的钱包交易</translation>
    </message>
    <message>
        <source>Clear list of orphaned wallet transactions (implies -rescan)</source>
        <translation>清除孤立钱包交易列表（包含 -rescan）</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>尝试从损坏的 wallet.dat 中恢复私钥</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>启动时检查的区块数（默认：2500，0 = 全部）</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>区块验证的彻底程度（0-6，默认：1）</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>从外部 blk000?.dat 文件导入区块</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>设置最小区块大小，单位为字节（默认：0）</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 250000)</source>
        <translation>设置最大区块大小，单位为字节（默认：250000）</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>设置高优先级/低手续费交易的最大大小，单位为字节（默认：27000）</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>JSON-RPC 连接使用 OpenSSL (https)</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>服务器证书文件（默认：server.cert）</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>服务器私钥（默认：server.pem）</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>可接受的加密算法（默认：TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH）</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>警告：发现无效的检查点！显示的交易可能不正确！您可能需要升级，或通知开发者。</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>警告：此版本已过时，需要升级！</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>警告：检测到违反同步检查点，但已跳过！</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. Quorvane is probably already running.</source>
        <translation>无法绑定到本机的 %s。Quorvane 可能已在运行。</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>无法绑定到本机的 %s（bind 返回错误 %d，%s）</translation>
    </message>
    <message>
        <source>Quorvane version</source>
        <translation>Quorvane 版本</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>用法:</translation>
    </message>
    <message>
        <source>Start Quorvane server</source>
        <translation>启动 Quorvane 服务器</translation>
    </message>
    <message>
        <source>Send command to -server or quorvaned</source>
        <translation>向 -server 或 quorvaned 发送命令</translation>
    </message>
    <message>
        <source>List commands</source>
        <translation>列出命令</translation>
    </message>
    <message>
        <source>Get help for a command</source>
        <translation>获取命令帮助</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>您必须在配置文件中设置 rpcpassword=&lt;password&gt;：
%s
如果该文件不存在，请创建它，并设置为仅所有者可读的文件权限。</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>要使用 %s 选项</translation>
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
        <translation>%s，您必须在配置文件中设置 rpcpassword：
 %s
建议您使用以下随机密码：
rpcuser=quorvanerpc
rpcpassword=%s
（您无需记住此密码）
用户名和密码不能相同。
如果该文件不存在，请创建它，并设置为仅所有者可读的文件权限。
还建议设置 alertnotify，以便在出现问题时收到通知；
例如：alertnotify=echo %%s | mail -s &quot;Quorvane Alert&quot; admin@foo.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>设置 RPC 端口 %u 以在 IPv6 上监听时出错，改用 IPv4：%s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>设置 RPC 端口 %u 以在 IPv4 上监听时出错：%s</translation>
    </message>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong Quorvane will not work properly.</source>
        <translation>警告：请检查您电脑的日期和时间是否正确！如果时钟不准，Quorvane 将无法正常工作。</translation>
    </message>
    <message>
        <source>Warning: The wallet file could not be rewritten after encryption; unencrypted keys may remain on disk.</source>
        <translation>警告：加密后无法重写钱包文件；磁盘上可能残留未加密的密钥。</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>错误：钱包已锁定，无法创建交易  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>错误：钱包仅为权益质押解锁，无法创建交易。</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>错误：由于金额、复杂度或使用了最近收到的资金，此交易需要至少 %s 的交易手续费  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>错误：创建交易失败  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>正在发送...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>错误：交易被拒绝。如果钱包中的部分币已被花费，就可能发生这种情况，例如您使用了 wallet.dat 的副本，币在副本中被花费了，但在这里没有标记为已花费。</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>金额无效</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>余额不足</translation>
    </message>
    <message>
        <source>The wallet file %s is a symbolic link to %s, which leads to no file. Make that file available (is its volume mounted?) or remove the link.</source>
        <translation>钱包文件 %s 是指向 %s 的符号链接，但它不指向任何文件。请让该文件可用（它所在的卷是否已挂载？）或删除该链接。</translation>
    </message>
    <message>
        <source>The block files in %s hold blocks, but the block index %s is missing or holds no chain: Quorvane does not start a new chain behind them.</source>
        <translation>%s 中的区块文件包含区块，但区块索引 %s 缺失或不包含任何链：Quorvane 不会在它们之后开始一条新链。</translation>
    </message>
    <message>
        <source>To start a new chain instead, move the block files out of the data directory.</source>
        <translation>若要改为开始一条新链，请将区块文件移出数据目录。</translation>
    </message>
    <message>
        <source>The block index database %s cannot be read (%s). Quorvane has stopped validating blocks and transactions.</source>
        <translation>无法读取区块索引数据库 %s（%s）。Quorvane 已停止验证区块和交易。</translation>
    </message>
    <message>
        <source>Warning: The block index database could not be written (%s). No block can be added until it can: free disk space or mend the disk, then restart.</source>
        <translation>警告：无法写入区块索引数据库（%s）。在可以写入之前无法添加任何区块：请释放磁盘空间或修复磁盘，然后重新启动。</translation>
    </message>
    <message>
        <source>Warning: the stored block %d in %s is damaged. The best chain ends at block %d until the blocks from there on have been fetched again from peers.</source>
        <translation>警告：存储的区块 %d（位于 %s）已损坏。在从对等节点重新获取此后的区块之前，最佳链止于区块 %d。</translation>
    </message>
    <message>
        <source>To rebuild the index: make a new data directory, copy %s into it, run Quorvane once with -datadir=&lt;the new directory&gt;%s, then start it normally on the new directory.</source>
        <translation>重建索引的方法：新建一个数据目录，将 %s 复制到其中，使用 -datadir=&lt;新目录&gt;%s 运行 Quorvane 一次，然后在新目录上正常启动它。</translation>
    </message>
    <message>
        <source>Warning: a block the wallet followed off the main chain could not be read; its spent coins may be marked wrongly. See debug.log.</source>
        <translation>警告：无法读取钱包在主链之外跟随过的区块；已花费币的标记可能有误。请参阅 debug.log。</translation>
    </message>
    <message>
        <source>Cannot follow the symbolic links of the wallet file %s.</source>
        <translation>无法跟随钱包文件 %s 的符号链接。</translation>
    </message>
    <message>
        <source> (%s leads to it)</source>
        <translation>（%s 指向它）</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on the wallet file %s%s: another process uses it. Quorvane is probably already running with this wallet.</source>
        <translation>无法锁定钱包文件 %s%s：另一个进程正在使用它。Quorvane 可能已在使用此钱包运行。</translation>
    </message>
    <message>
        <source>Restore the wallet file from a backup.</source>
        <translation>请从备份恢复钱包文件。</translation>
    </message>
    <message>
        <source>Restore the wallet file from a backup, or start once with -salvagewallet to recover the keys it still holds (the damaged file is kept beside it).</source>
        <translation>请从备份恢复钱包文件，或使用 -salvagewallet 启动一次以找回其中仍保存的密钥（损坏的文件会保留在旁边）。</translation>
    </message>
    <message>
        <source>the disk is full: free space on it</source>
        <translation>磁盘已满：请释放其上的空间</translation>
    </message>
    <message>
        <source>the disk quota is used up: free space or raise the quota</source>
        <translation>磁盘配额已用完：请释放空间或提高配额</translation>
    </message>
    <message>
        <source>writing is not permitted: give the user that runs Quorvane write access to it</source>
        <translation>不允许写入：请给运行 Quorvane 的用户写入权限</translation>
    </message>
    <message>
        <source>the file system is read-only: make it writable</source>
        <translation>文件系统为只读：请使其可写</translation>
    </message>
    <message>
        <source>Cannot open the database environment in %s (%s), as %s, then start again. Remove no file: the database logs in %s may hold changes that are not yet in %s.</source>
        <translation>无法打开 %s 中的数据库环境（%s），因为%s，然后重新启动。不要删除任何文件：%s 中的数据库日志可能包含尚未写入 %s 的更改。</translation>
    </message>
    <message>
        <source>Removing the database logs in %s loses the changes they hold that are not yet in %s (keys, payments): keep the backup until the wallet shows all of them.</source>
        <translation>删除 %s 中的数据库日志会丢失其中尚未写入 %s 的更改（密钥、付款）：请保留备份，直到钱包显示全部更改。</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: %s</source>
        <translation>加载 wallet.dat 出错：%s</translation>
    </message>
    <message>
        <source>Warning: The wallet could not record the changes of %u of its transactions (%s). It keeps them in memory and writes them once the disk takes writes again; free disk space, then restart: the restart rescans the blocks they came from.</source>
        <translation>警告：钱包无法记录其 %u 笔交易的更改（%s）。这些更改保留在内存中，待磁盘重新接受写入时写入；请释放磁盘空间，然后重新启动：重新启动会重新扫描这些更改所来自的区块。</translation>
    </message>
    <message>
        <source>%s cannot be opened for writing (%s): give the user that runs Quorvane write access to it, or put it where it can be written.</source>
        <translation>无法以写入方式打开 %s（%s）：请给运行 Quorvane 的用户写入权限，或将其放到可写入的位置。</translation>
        <source>Error: The payment needs too many inputs; send a smaller amount or consolidate your coins first.</source>
        <translation>错误：此付款需要的输入过多；请发送较小的金额，或先合并您的币。</translation>
    </message>
</context>
</TS>
