<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvane® Qt Wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Quorvane® Core - Wallet&lt;/b&gt; version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright © 2014-2025 The Quorvane developers&lt;/p&gt;
&lt;p&gt;Quorvane® and the Quorvane logo are trademarks of the Quorvane developers.&lt;/p&gt;
&lt;p&gt;For help and support visit &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;color:#4fd998; text-decoration:underline;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;
&lt;p&gt;This is experimental software.&lt;/p&gt;
&lt;p&gt;Distributed under the MIT software license, see the accompanying file COPYING or https://opensource.org/licenses/MIT.&lt;/p&gt;
&lt;p&gt;This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit (https://www.openssl.org/), the secp256k1 library of elliptic-curve cryptography and the miniupnpc library of UPnP port mapping written by Thomas Bernard.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Copy &amp;Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These are your Quorvane addresses for receiving. You may want to give a different one to each sender or source so you can keep track of how and from whom you received each transaction. You can visit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> to gain familiarity with receiving Quorvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click to edit Quorvane account address or label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new Quorvane account address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the currently selected Quorvane account address to the system clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign a message to prove you own an Quorvane account address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified Quorvane account address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stake For Charity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stake for charity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the currently selected Quorvane account address from the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your Quorvane password :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Quorvane password :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat new Quorvane password :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Serves to disable sending Quorvane if your OS account is compromised.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock for staking only (not sending).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the new password for your Quorvane.&lt;br/&gt;Please use a password of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypt your Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operation needs your password to unlock your Quorvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock your Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change your Quorvane password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the old and new password for your Quorvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Quorvane encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: If you encrypt your Quorvane and lose your password, you will &lt;b&gt;LOSE ALL OF YOUR QUORVANE&lt;/b&gt;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your Quorvane?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane encryption failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The supplied passwords do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane will close now to finish the encryption process. Remember that encrypting your Quorvane cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet.dat file should be replaced with the newly generated, encrypted wallet.dat file. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane encryption failed due to an internal error. Your wallet.dat was not encrypted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane unlock failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password entered for your Quorvane decryption was incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane password was successfully changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QLabel { color: #266C3F; }
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0x0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Hashrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0000 KH/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For more detailed information,&lt;br /&gt;please visit &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#000000;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown: an input&apos;s transaction is not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>highest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(change)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>New receiving address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid Quorvane address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GUIUtil::HelpMessageBox</name>
    <message>
        <source>Quorvane-Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UI options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 0.0001 recommended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically start Quorvane after logging in to the system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Quorvane on system login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically open the Quorvane client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to the Quorvane network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting Quorvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether to show Quorvane addresses in the transaction list or not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display coin &amp;control features (experts only!)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This setting will take effect after restarting Quorvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>out of sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Quorvane Balance&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The displayed information may be out of date.&lt;br /&gt; Your software automatically synchronizes with the Quorvane network,&lt;br /&gt; but this process has not completed yet. Please be patient while it does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your current spendable Quorvane balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total of Quorvane that are presently locked earning network rewards 
 and do not yet count toward your spendable balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured 
 and do not count towards your spendable balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed 
 and do not yet count toward the spendable balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your current total Quorvane balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spendable:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unconfirmed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed  
 and do not yet count toward the spendable balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Recent Transactions&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The displayed information may be out of date.&lt;br /&gt;Your software automatically synchronizes with the Quorvane network after a connection is established,&lt;br /&gt; but this process has not completed yet. Please be patient while it does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane not encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Settings&apos; then &apos;Encrypt your Quorvane&apos; in the menu bar to encrypt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock your Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock and send transactions will automatically be signed without again prompting for your password until locked or closed. &lt;br /&gt;You will be mining to earn network rewards if you have any mature balance. &lt;br /&gt;Automatic donation of network rewards will be possible, if enabled under &apos;Charity&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock and send transactions will automatically be signed without again prompting for your password until locked or closed. &lt;br /&gt;You will be mining to earn network rewards if you have any mature balance. &lt;br /&gt;Brevalune donations of network rewards will be possible, if enabled under &apos;Charity.&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock your Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock and send transactions will prompt you for your passowrd. &lt;br /&gt;You will not earn network rewards while locked and can not automatically donate them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock and send transactions will prompt you for your passowrd. &lt;br /&gt;You will not earn network rewards while locked and can not automatically donate them with Brevalune.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait and allow more peers to connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait and allow a stronger connection to the Quorvane network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait and allow full sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full network synchronization can take a long time. &lt;br /&gt;Please allow this software to run as often as possible and finish the process.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>not an https address: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no reply within %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reply larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RPCConsole</name>
    <message>
        <source>Quorvane - Debug window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane Core Wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Quorvane debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Quorvane-Qt help message to get a list with possible Quorvane command-line options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Information </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to the Quorvane RPC console.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatically selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.00 QRV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>custom change address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>123.456 QRV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change goes to %1, an address this wallet does not own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Send Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm custom change address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change of this payment goes to %1, which is not an address of this wallet: whoever holds its key receives it. Send the change there?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: Invalid Quorvane address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pay To:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quorvane address to send the payment to  (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Label:&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign the message to prove you own this Quorvane address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the signing Quorvane address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The account address the message was signed with (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified Quorvane account address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Quorvane signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StakeForCharityDialog</name>
    <message>
        <source>Stake For Charity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage of your network rewards (stake rewards) to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span&gt;Percentage to give:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum amount to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Minimum Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum amount to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Maximum Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter whole numbers 1 - 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account address to send percentage of network rewards to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                                    Charity Select:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an Quorvane Orvalith™ or select &apos;Manual Address Entry&apos; to enter any Quorvane address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Address Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane Foundation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to download the current Quorvane Orvaliths™ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Charities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                                    Charity Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane address to send percentage of network rewards to after maturity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter account address to send to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the current Quorvane address to the system clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount left over returned to you (expert only, safe to ignore)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                                    Change Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Save any changes and enable Quorvane Brevalune™ &lt;/span&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Disable Quorvane Brevalune™ &lt;/span&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane Brevalune™ allows you to automatically send up to 100% of your network rewards to another Quorvane address after it matures. Note that you pay the transaction fee (min .0001 QRV) in addition to the percentage. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn more at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> % </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Quorvane Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for giving to The Quorvane Foundation 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are sending to manually entered address: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entered address:&lt;br /&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is invalid. &lt;br /&gt;Please check the address and try again &lt;br /&gt;or select from the drop-down menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entered address: &lt;br /&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &lt;br /&gt;is your own. &lt;br /&gt;Please check the address and try again &lt;br /&gt;or select from the drop-down menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter whole numbers, 1 through 100, for percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Amount is too low, please re-enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Amount is too high, please re-enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Amount more than Max Amount, please re-enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm stake for charity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send %1% of every stake reward to this address?

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved in the wallet file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane Brevalune is now off and saved off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane Brevalune is now off, but the wallet file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data refreshed from </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;Select a cause you find charitable&lt;br /&gt;and click the &apos;Enable&apos; button to apply changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;Click the &apos;Enable&apos; button above to save &lt;br /&gt;and start Quorvane Brevalune.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your donation will be used by the %1 &lt;br /&gt;under the guidance of the board and community.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can donate to any Quorvane address you wish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for donating to the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must unlock your Quorvane software &lt;br /&gt;for Quorvane Brevalune to proceed to: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the Quorvane address &lt;br /&gt;or select from the drop-down &lt;br /&gt;and then click &apos;Enable&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please unlock your Quorvane software for sending (not staking only) &lt;br /&gt; for Quorvane Brevalune to proceed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please unlock your Quorvane software for spending, not staking only, &lt;br /&gt;for Quorvane Brevalune to proceed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entered change address:&lt;br /&gt;&quot;%1&quot; &lt;br /&gt;is invalid. &lt;br /&gt;Please check the address and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entered change address:&lt;br /&gt;&quot;%1&quot;&lt;br /&gt;is not your own. &lt;br /&gt;Please check the address and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane Brevalune enabled to:&lt;br /&gt; %1 at a rate of %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Digging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:900; color: #000000;&quot;&gt;Quorvane Network Statistics&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Block Height&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW Block Reward&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(ended)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW Difficulty&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(ended)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.0002</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoS Difficulty&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Net Hashrate&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 MH/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Last Block Time&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Connections&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Current QRV Supply&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>250</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Your Stake Weight&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Network Stake Weight&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Current Mining Phase&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proof of Work / Proof of Stake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proof of Stake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Statistics %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TovrikGUI</name>
    <message>
        <source>A fatal error occurred. Quorvane can no longer continue safely and will quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Synchronizing with the Quorvane network...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %1 of %n blocks of Quorvane history (%2% done).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %n blocks of transaction history.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not currently donating your network rewards to a charity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earning network rewards&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Estimated time to earn your next network reward is %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for donating your network rewards to charity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not earning network rewards because software is locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not earning network rewards because software is offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not earning network rewards because software is syncing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not earning network rewards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not earning network rewards because you don&apos;t have mature Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Not encrypted&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane® Core - Wallet v1.9.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show general overview of your Quorvane balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to an Quorvane address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show your list of Quorvane addresses for receiving Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Charity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stake your Quorvane for an Quorvane Orvalith™ or address of your choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse your Quorvane transaction history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the list of your stored Quorvane addresses and labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explore your copy of the Quorvane blockchain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Quorvane network statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show information about Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify configuration options for your Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Encrypt your Quorvane...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypt your Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Backup your Quorvane...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup your Quorvane to another location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change password...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the password used for your Quorvane encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unlock your Quorvane...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt for password to unlock your Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lock your Quorvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock your Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign &amp;message...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verify message...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Debug window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to the Quorvane network</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the Quorvane network.  Do you want to pay the fee?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid Quorvane address or malformed URI parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error trying to save the Quorvane data to the new location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runaway exception</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TovrikUnits</name>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Whole Quorvane unit &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Milli-Quorvane unit (1 / 1,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Micro-Quorvane unit (1 / 1,000,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Debit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>own address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>label</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>true</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>false</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n confirmations</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generated coins must mature 60 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This shows a detailed description of the transaction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmations)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirming (%1 of %2 recommended confirmations)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmations, will be available after %1)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tovrik-core</name>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: The wallet database could not be written (%s). Free disk space, then restart: the database logs keep what was written before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value for %s: &apos;%s&apos; (a whole number from %lld to %lld)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the lock file %s: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot lock the lock file %s: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  Quorvane is probably already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvage of %s failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s corrupt, salvage failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no key could be recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no record could be recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the file is left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvaged %u keys of %s (key records only).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: %s corrupt, data salvaged! %u of %u records recovered, %u of them keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %u key records could not be read and were dropped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The file was damaged: records in the damaged part are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Some records could not be stored and are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Original %s saved as %s in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: the output is in debug.log; the node does not start with this option.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A stop was requested while the block index loaded: the node does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: the wallet rescan stopped at a block that could not be read; transactions after it may be missing. See debug.log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapping all transactions from wallet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart Quorvane to complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot initialize keypool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the log file %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot use %s: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL options: (see the Quorvane manual for SSL setup instructions)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This help message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify configuration file (default: quorvane.conf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify pid file (default: quorvaned.pid)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify data directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 5757 or testnet: 15757)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 (off)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use UPnP to map the listening port (default: 1 when listening)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0.01)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 5758 or testnet: 15758)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt; (default: 127.0.0.1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear list of orphaned wallet transactions (implies -rescan)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 250000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. Quorvane is probably already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Quorvane server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send command to -server or quorvaned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get help for a command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong Quorvane will not work properly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: The wallet file could not be rewritten after encryption; unencrypted keys may remain on disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
