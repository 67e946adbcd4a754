<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvane® Qt Wallet</source>
        <translation>Über Quorvane® Qt Wallet</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quorvane® Core - Wallet&lt;/b&gt; version</source>
        <translation>&lt;b&gt;Quorvane® Core - Wallet&lt;/b&gt; Version</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright © 2014-2025 The Quorvane developers&lt;/p&gt;
&lt;p&gt;Quorvane® and the Quorvane logo are trademarks of the Quorvane developers.&lt;/p&gt;
&lt;p&gt;For help and support visit &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;color:#4fd998; text-decoration:underline;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;
&lt;p&gt;This is experimental software.&lt;/p&gt;
&lt;p&gt;Distributed under the MIT software license, see the accompanying file COPYING or https://opensource.org/licenses/MIT.&lt;/p&gt;
&lt;p&gt;This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit (https://www.openssl.org/), the secp256k1 library of elliptic-curve cryptography and the miniupnpc library of UPnP port mapping written by Thomas Bernard.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright © 2014-2025 Die Quorvane-Entwickler&lt;/p&gt;
&lt;p&gt;Quorvane® und das Quorvane-Logo sind Marken der Quorvane-Entwickler.&lt;/p&gt;
&lt;p&gt;Hilfe und Unterstützung erhalten Sie unter &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;color:#4fd998; text-decoration:underline;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;
&lt;p&gt;Dies ist experimentelle Software.&lt;/p&gt;
&lt;p&gt;Veröffentlicht unter der MIT-Softwarelizenz, siehe die beiliegende Datei COPYING oder https://opensource.org/licenses/MIT.&lt;/p&gt;
&lt;p&gt;Dieses Produkt enthält Software, die vom OpenSSL-Projekt zur Verwendung im OpenSSL-Toolkit (https://www.openssl.org/) entwickelt wurde, die Bibliothek secp256k1 für Elliptische-Kurven-Kryptographie und die von Thomas Bernard geschriebene Bibliothek miniupnpc für UPnP-Portweiterleitung.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Copy &amp;Label</source>
        <translation>&amp;Bezeichnung kopieren</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>B&amp;earbeiten</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Adressbuch</translation>
    </message>
    <message>
        <source>These are your Quorvane addresses for receiving. You may want to give a different one to each sender or source so you can keep track of how and from whom you received each transaction. You can visit </source>
        <translation>Dies sind Ihre Quorvane-Adressen zum Empfangen von Zahlungen. Sie können jedem Absender eine eigene Adresse geben, damit Sie nachvollziehen können, wie und von wem Sie jede Transaktion erhalten haben. Besuchen Sie </translation>
    </message>
    <message>
        <source> to gain familiarity with receiving Quorvane.</source>
        <translation>, um sich mit dem Empfangen von Quorvane vertraut zu machen.</translation>
    </message>
    <message>
        <source>Double-click to edit Quorvane account address or label</source>
        <translation>Doppelklicken, um die Quorvane-Adresse oder die Bezeichnung zu bearbeiten</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Neue Adresse</translation>
    </message>
    <message>
        <source>Create a new Quorvane account address</source>
        <translation>Eine neue Quorvane-Adresse erstellen</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>Adresse &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy the currently selected Quorvane account address to the system clipboard</source>
        <translation>Die ausgewählte Quorvane-Adresse in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>&amp;QR-Code anzeigen</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>&amp;Nachricht signieren</translation>
    </message>
    <message>
        <source>Sign a message to prove you own an Quorvane account address</source>
        <translation>Eine Nachricht signieren, um zu beweisen, dass Sie eine Quorvane-Adresse besitzen</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>Nachricht &amp;verifizieren</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified Quorvane account address</source>
        <translation>Eine Nachricht verifizieren, um sicherzustellen, dass sie mit einer bestimmten Quorvane-Adresse signiert wurde</translation>
    </message>
    <message>
        <source>&amp;Stake For Charity</source>
        <translation>&amp;Staken für wohltätige Zwecke</translation>
    </message>
    <message>
        <source>Stake for charity</source>
        <translation>Für wohltätige Zwecke staken</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete the currently selected Quorvane account address from the list</source>
        <translation>Die ausgewählte Quorvane-Adresse aus der Liste löschen</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Adressbuch exportieren</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Kommagetrennte Datei (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Fehler beim Exportieren</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(keine Bezeichnung)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Passwort-Dialog</translation>
    </message>
    <message>
        <source>Enter your Quorvane password :</source>
        <translation>Geben Sie Ihr Quorvane-Passwort ein:</translation>
    </message>
    <message>
        <source>New Quorvane password :</source>
        <translation>Neues Quorvane-Passwort:</translation>
    </message>
    <message>
        <source>Repeat new Quorvane password :</source>
        <translation>Neues Quorvane-Passwort wiederholen:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Serves to disable sending Quorvane if your OS account is compromised.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Verhindert das Senden von Quorvane, falls Ihr Betriebssystemkonto kompromittiert ist.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlock for staking only (not sending).</source>
        <translation>Nur zum Staken entsperren (nicht zum Senden).</translation>
    </message>
    <message>
        <source>Enter the new password for your Quorvane.&lt;br/&gt;Please use a password of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Geben Sie das neue Passwort für Ihre Wallet ein.&lt;br/&gt;Bitte verwenden Sie ein Passwort aus &lt;b&gt;10 oder mehr zufälligen Zeichen&lt;/b&gt; oder &lt;b&gt;acht oder mehr Wörtern&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt your Quorvane</source>
        <translation>Wallet verschlüsseln</translation>
    </message>
    <message>
        <source>This operation needs your password to unlock your Quorvane.</source>
        <translation>Für diesen Vorgang wird Ihr Passwort benötigt, um die Wallet zu entsperren.</translation>
    </message>
    <message>
        <source>Unlock your Quorvane</source>
        <translation>Wallet entsperren</translation>
    </message>
    <message>
        <source>Change your Quorvane password</source>
        <translation>Wallet-Passwort ändern</translation>
    </message>
    <message>
        <source>Enter the old and new password for your Quorvane.</source>
        <translation>Geben Sie das alte und das neue Passwort für Ihre Wallet ein.</translation>
    </message>
    <message>
        <source>Confirm Quorvane encryption</source>
        <translation>Verschlüsselung der Wallet bestätigen</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your Quorvane and lose your password, you will &lt;b&gt;LOSE ALL OF YOUR QUORVANE&lt;/b&gt;!</source>
        <translation>Warnung: Wenn Sie Ihre Wallet verschlüsseln und Ihr Passwort verlieren, werden Sie &lt;b&gt;ALLE IHRE QUORVANE VERLIEREN&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your Quorvane?</source>
        <translation>Sind Sie sicher, dass Sie Ihre Wallet verschlüsseln möchten?</translation>
    </message>
    <message>
        <source>Quorvane encryption failed</source>
        <translation>Verschlüsselung der Wallet fehlgeschlagen</translation>
    </message>
    <message>
        <source>The supplied passwords do not match.</source>
        <translation>Die eingegebenen Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Quorvane encrypted</source>
        <translation>Wallet verschlüsselt</translation>
    </message>
    <message>
        <source>Quorvane will close now to finish the encryption process. Remember that encrypting your Quorvane cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>Quorvane wird jetzt beendet, um die Verschlüsselung abzuschließen. Bedenken Sie, dass die Verschlüsselung Ihrer Wallet Ihre Coins nicht vollständig vor Diebstahl durch Schadsoftware auf Ihrem Computer schützen kann.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet.dat file should be replaced with the newly generated, encrypted wallet.dat file. </source>
        <translation>WICHTIG: Alle früheren Sicherungen Ihrer Datei wallet.dat sollten durch die neu erzeugte, verschlüsselte Datei wallet.dat ersetzt werden. </translation>
    </message>
    <message>
        <source>Quorvane encryption failed due to an internal error. Your wallet.dat was not encrypted.</source>
        <translation>Die Verschlüsselung der Wallet ist aufgrund eines internen Fehlers fehlgeschlagen. Ihre wallet.dat wurde nicht verschlüsselt.</translation>
    </message>
    <message>
        <source>Quorvane unlock failed</source>
        <translation>Entsperren der Wallet fehlgeschlagen</translation>
    </message>
    <message>
        <source>The password entered for your Quorvane decryption was incorrect.</source>
        <translation>Das eingegebene Passwort zum Entschlüsseln der Wallet war falsch.</translation>
    </message>
    <message>
        <source>Quorvane password was successfully changed.</source>
        <translation>Das Wallet-Passwort wurde erfolgreich geändert.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Warnung: Die Feststelltaste ist aktiviert!</translation>
    </message>
    <message>
        <source>These older copies of the wallet in the data directory still hold its keys unencrypted: %1.</source>
        <translation>Diese älteren Kopien der Wallet im Datenverzeichnis enthalten ihre Schlüssel noch unverschlüsselt: %1.</translation>
    </message>
    <message>
        <source>The wallet file could not be written (%1), as when the disk is full. The password is not changed: the old one stays in force. Free disk space, then try again.</source>
        <translation>Die Wallet-Datei konnte nicht geschrieben werden (%1), wie bei voller Festplatte. Das Passwort ist nicht geändert: das alte bleibt gültig. Geben Sie Speicherplatz frei und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>QLabel { color: #266C3F; }
</source>
        <translation>QLabel { color: #266C3F; }
</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Zu Block springen</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Blockhöhe:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Block-Hash:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Block-Merkle-Wurzel:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>Block-nNonce:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>Block-nBits:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Block-Zeitstempel:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Block-Schwierigkeit:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Block Hashrate:</source>
        <translation>Block-Hashrate:</translation>
    </message>
    <message>
        <source>0000 KH/s</source>
        <translation>0000 KH/s</translation>
    </message>
    <message>
        <source>TX Information</source>
        <translation>TX-Informationen</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>Transaktions-ID:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Ausgangswert:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Gebühren:</translation>
    </message>
    <message>
        <source>For more detailed information,&lt;br /&gt;please visit &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#000000;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;</source>
        <translation>Ausführlichere Informationen finden Sie&lt;br /&gt;unter &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#000000;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No such transaction</source>
        <translation>Keine solche Transaktion</translation>
    </message>
    <message>
        <source>Not a transaction ID</source>
        <translation>Keine Transaktions-ID</translation>
    </message>
    <message>
        <source>Unknown: an input&apos;s transaction is not found</source>
        <translation>Unbekannt: die Transaktion eines Inputs wurde nicht gefunden</translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Netzwerkwarnung</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Coin-Control</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bytes:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Betrag:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorität:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Gebühr:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Kleiner Output:</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Nach Gebühr:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Wechselgeld:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>Alle (ab)wählen</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Baumansicht</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Bestätigungen</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bestätigt</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Bezeichnung kopieren</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Betrag kopieren</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Transaktions-ID kopieren</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Anzahl kopieren</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Gebühr kopieren</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Betrag nach Gebühr kopieren</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Bytes kopieren</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Priorität kopieren</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kleinen Output kopieren</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Wechselgeld kopieren</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>am höchsten</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>mittel-hoch</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>niedrig-mittel</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>am niedrigsten</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Diese Bezeichnung wird rot, wenn die Transaktion größer als 10000 Bytes ist.

 Das bedeutet, dass eine Gebühr von mindestens %1 pro kB erforderlich ist.

 Kann um +/- 1 Byte pro Input abweichen.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Transaktionen mit höherer Priorität kommen eher in einen Block.

Diese Bezeichnung wird rot, wenn die Priorität kleiner als „mittel“ ist.

 Das bedeutet, dass eine Gebühr von mindestens %1 pro kB erforderlich ist.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Diese Bezeichnung wird rot, wenn ein Empfänger einen Betrag kleiner als %1 erhält.

 Das bedeutet, dass eine Gebühr von mindestens %2 erforderlich ist. 

 Beträge unter dem 0,546-fachen der minimalen Weiterleitungsgebühr werden als STAUB angezeigt.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Diese Bezeichnung wird rot, wenn das Wechselgeld kleiner als %1 ist.

 Das bedeutet, dass eine Gebühr von mindestens %2 erforderlich ist.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(keine Bezeichnung)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(Wechselgeld)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>Wechselgeld von %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>New receiving address</source>
        <translation>Neue Empfangsadresse</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Neue Zahlungsadresse</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Empfangsadresse bearbeiten</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Zahlungsadresse bearbeiten</translation>
    </message>
    <message>
        <source>Edit Address</source>
        <translation>Adresse bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Bezeichnung</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>Die Bezeichnung dieses Adressbucheintrags</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adresse</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>Die Adresse dieses Adressbucheintrags. Sie kann nur bei Zahlungsadressen geändert werden.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid Quorvane address.</source>
        <translation>Die eingegebene Adresse „%1“ ist keine gültige Quorvane-Adresse.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>Die eingegebene Adresse „%1“ befindet sich bereits im Adressbuch.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Die Wallet konnte nicht entsperrt werden.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Erzeugung eines neuen Schlüssels fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>GUIUtil::HelpMessageBox</name>
    <message>
        <source>version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Benutzung:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>Kommandozeilenoptionen</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>UI-Optionen</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <source>Quorvane-Qt</source>
        <translation>Quorvane-Qt</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Sprache festlegen, zum Beispiel „de_DE“ (Standard: Systemgebietsschema)</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Startbildschirm beim Start anzeigen (Standard: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Allgemein</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 0.0001 recommended.</source>
        <translation>Optionale Gebühr pro kB, damit Ihre Transaktionen schnell bearbeitet werden. Die meisten Transaktionen sind 1 kB groß. Empfohlen: 0,0001.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Transaktions&amp;gebühr bezahlen</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>Der reservierte Betrag nimmt nicht am Staking teil und ist daher jederzeit ausgebbar.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Automatically start Quorvane after logging in to the system.</source>
        <translation>Quorvane nach der Anmeldung am System automatisch starten.</translation>
    </message>
    <message>
        <source>&amp;Start Quorvane on system login</source>
        <translation>Quorvane bei der Systemanmeldung &amp;starten</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Block- und Adressdatenbanken beim Beenden trennen. Dadurch können sie in ein anderes Datenverzeichnis verschoben werden, das Beenden dauert aber länger. Die Wallet wird immer getrennt.</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Netzwerk</translation>
    </message>
    <message>
        <source>Automatically open the Quorvane client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Den Quorvane-Client-Port automatisch im Router öffnen. Dies funktioniert nur, wenn Ihr Router UPnP unterstützt und es aktiviert ist.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Port mit &amp;UPnP weiterleiten</translation>
    </message>
    <message>
        <source>Connect to the Quorvane network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Über einen SOCKS-Proxy mit dem Quorvane-Netzwerk verbinden (z. B. bei einer Verbindung über Tor).</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>Proxy-&amp;IP:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>IP-Adresse des Proxys (z. B. 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Port des Proxys (z. B. 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>SOCKS-&amp;Version:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>SOCKS-Version des Proxys (z. B. 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Nach dem Minimieren des Fensters nur ein Symbol im Infobereich anzeigen.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>In den Infobereich statt in die Taskleiste &amp;minimieren</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Beim Schließen des Fensters die Anwendung minimieren statt beenden. Ist diese Option aktiviert, wird die Anwendung erst über „Beenden“ im Menü geschlossen.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>Beim Schließen m&amp;inimieren</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>An&amp;zeige</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>&amp;Sprache der Benutzeroberfläche:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting Quorvane.</source>
        <translation>Hier kann die Sprache der Benutzeroberfläche eingestellt werden. Die Einstellung wird nach einem Neustart von Quorvane wirksam.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>&amp;Einheit der Beträge:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Wählen Sie die Standardeinheit, die in der Oberfläche und beim Senden von Coins angezeigt wird.</translation>
    </message>
    <message>
        <source>Whether to show Quorvane addresses in the transaction list or not.</source>
        <translation>Legt fest, ob Quorvane-Adressen in der Transaktionsliste angezeigt werden.</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Legt fest, ob die Coin-Control-Funktionen angezeigt werden.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting Quorvane.</source>
        <translation>Diese Einstellung wird nach einem Neustart von Quorvane wirksam.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>Die eingegebene Proxy-Adresse ist ungültig.</translation>
    </message>
    <message>
        <source>The supplied proxy port is invalid.</source>
        <translation>Der eingegebene Proxy-Port ist ungültig.</translation>
    </message>
    <message>
        <source>English</source>
        <comment>the name of this translation&apos;s language, written in that language</comment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>De&amp;tach databases at shutdown</source>
        <translation>&amp;Datenbanken beim Beenden trennen</translation>
    </message>
    <message>
        <source>Connect &amp;through SOCKS proxy:</source>
        <translation>Über SOCKS-Pro&amp;xy verbinden:</translation>
    </message>
    <message>
        <source>Display addresses in &amp;transaction list</source>
        <translation>Adressen in der &amp;Transaktionsliste anzeigen</translation>
    </message>
    <message>
        <source>Display coin control &amp;features (experts only!)</source>
        <translation>&amp;Coin-Control-Funktionen anzeigen (nur für Experten!)</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>out of sync</source>
        <translation>nicht synchron</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Quorvane Balance&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quorvane-Guthaben&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The displayed information may be out of date.&lt;br /&gt; Your software automatically synchronizes with the Quorvane network,&lt;br /&gt; but this process has not completed yet. Please be patient while it does.</source>
        <translation>Die angezeigten Informationen sind möglicherweise veraltet.&lt;br /&gt; Ihre Software synchronisiert sich automatisch mit dem Quorvane-Netzwerk,&lt;br /&gt; dieser Vorgang ist jedoch noch nicht abgeschlossen. Bitte haben Sie Geduld.</translation>
    </message>
    <message>
        <source>Your current spendable Quorvane balance</source>
        <translation>Ihr aktuell verfügbares Quorvane-Guthaben</translation>
    </message>
    <message>
        <source>Total of Quorvane that are presently locked earning network rewards 
 and do not yet count toward your spendable balance</source>
        <translation>Summe der Quorvane, die derzeit zum Erzielen von Netzwerkbelohnungen gebunden sind 
 und noch nicht zum verfügbaren Guthaben zählen</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured 
 and do not count towards your spendable balance</source>
        <translation>Erzeugtes Guthaben, das noch nicht gereift ist 
 und noch nicht zum verfügbaren Guthaben zählt</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed 
 and do not yet count toward the spendable balance</source>
        <translation>Summe der Transaktionen, die noch bestätigt werden müssen 
 und noch nicht zum verfügbaren Guthaben zählen</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Unreif:</translation>
    </message>
    <message>
        <source>Your current total Quorvane balance</source>
        <translation>Ihr aktuelles Quorvane-Gesamtguthaben</translation>
    </message>
    <message>
        <source>Spendable:</source>
        <translation>Verfügbar:</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>Stake:</translation>
    </message>
    <message>
        <source>Unconfirmed:</source>
        <translation>Unbestätigt:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed  
 and do not yet count toward the spendable balance</source>
        <translation>Summe der Transaktionen, die noch bestätigt werden müssen  
 und noch nicht zum verfügbaren Guthaben zählen</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Recent Transactions&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ihre letzten Transaktionen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The displayed information may be out of date.&lt;br /&gt;Your software automatically synchronizes with the Quorvane network after a connection is established,&lt;br /&gt; but this process has not completed yet. Please be patient while it does.</source>
        <translation>Die angezeigten Informationen sind möglicherweise veraltet.&lt;br /&gt;Ihre Software synchronisiert sich nach dem Verbindungsaufbau automatisch mit dem Quorvane-Netzwerk,&lt;br /&gt; dieser Vorgang ist jedoch noch nicht abgeschlossen. Bitte haben Sie Geduld.</translation>
    </message>
    <message>
        <source>Quorvane not encrypted</source>
        <translation>Wallet nicht verschlüsselt</translation>
    </message>
    <message>
        <source>Click &apos;Settings&apos; then &apos;Encrypt your Quorvane&apos; in the menu bar to encrypt.</source>
        <translation>Klicken Sie in der Menüleiste auf „Einstellungen“ und dann auf „Wallet verschlüsseln“, um zu verschlüsseln.</translation>
    </message>
    <message>
        <source>Unlock your Quorvane</source>
        <translation>Wallet entsperren</translation>
    </message>
    <message>
        <source>Unlock and send transactions will automatically be signed without again prompting for your password until locked or closed. &lt;br /&gt;You will be mining to earn network rewards if you have any mature balance. &lt;br /&gt;Automatic donation of network rewards will be possible, if enabled under &apos;Charity&apos;.</source>
        <translation>Nach dem Entsperren werden gesendete Transaktionen automatisch signiert, ohne erneut nach Ihrem Passwort zu fragen, bis die Wallet gesperrt oder geschlossen wird. &lt;br /&gt;Mit gereiftem Guthaben erzielen Sie Netzwerkbelohnungen. &lt;br /&gt;Das automatische Spenden von Netzwerkbelohnungen ist möglich, wenn es unter „Wohltätigkeit“ aktiviert ist.</translation>
    </message>
    <message>
        <source>Unlock and send transactions will automatically be signed without again prompting for your password until locked or closed. &lt;br /&gt;You will be mining to earn network rewards if you have any mature balance. &lt;br /&gt;Brevalune donations of network rewards will be possible, if enabled under &apos;Charity.&apos;</source>
        <translation>Nach dem Entsperren werden gesendete Transaktionen automatisch signiert, ohne erneut nach Ihrem Passwort zu fragen, bis die Wallet gesperrt oder geschlossen wird. &lt;br /&gt;Mit gereiftem Guthaben erzielen Sie Netzwerkbelohnungen. &lt;br /&gt;Brevalune-Spenden von Netzwerkbelohnungen sind möglich, wenn sie unter „Wohltätigkeit“ aktiviert sind.</translation>
    </message>
    <message>
        <source>Lock your Quorvane</source>
        <translation>Wallet sperren</translation>
    </message>
    <message>
        <source>Lock and send transactions will prompt you for your passowrd. &lt;br /&gt;You will not earn network rewards while locked and can not automatically donate them.</source>
        <translation>Nach dem Sperren wird beim Senden von Transaktionen nach Ihrem Passwort gefragt. &lt;br /&gt;Solange die Wallet gesperrt ist, erzielen Sie keine Netzwerkbelohnungen und können sie nicht automatisch spenden.</translation>
    </message>
    <message>
        <source>Lock and send transactions will prompt you for your passowrd. &lt;br /&gt;You will not earn network rewards while locked and can not automatically donate them with Brevalune.</source>
        <translation>Nach dem Sperren wird beim Senden von Transaktionen nach Ihrem Passwort gefragt. &lt;br /&gt;Solange die Wallet gesperrt ist, erzielen Sie keine Netzwerkbelohnungen und können sie nicht automatisch mit Brevalune spenden.</translation>
    </message>
    <message>
        <source>Please wait and allow more peers to connect</source>
        <translation>Bitte warten, bis sich mehr Gegenstellen verbinden</translation>
    </message>
    <message>
        <source>Please wait and allow a stronger connection to the Quorvane network.</source>
        <translation>Bitte warten Sie auf eine stabilere Verbindung zum Quorvane-Netzwerk.</translation>
    </message>
    <message>
        <source>Please wait and allow full sync</source>
        <translation>Bitte die vollständige Synchronisation abwarten</translation>
    </message>
    <message>
        <source>Full network synchronization can take a long time. &lt;br /&gt;Please allow this software to run as often as possible and finish the process.</source>
        <translation>Die vollständige Synchronisation mit dem Netzwerk kann lange dauern. &lt;br /&gt;Bitte lassen Sie diese Software so oft wie möglich laufen, damit der Vorgang abgeschlossen wird.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>not an https address: %1</source>
        <translation>keine https-Adresse: %1</translation>
    </message>
    <message>
        <source>no reply within %1 seconds</source>
        <translation>keine Antwort innerhalb von %1 Sekunden</translation>
    </message>
    <message>
        <source>reply larger than %1 bytes</source>
        <translation>Antwort größer als %1 Bytes</translation>
    </message>
</context>
<context>
    <name>RPCConsole</name>
    <message>
        <source>Quorvane - Debug window</source>
        <translation>Quorvane - Debug-Fenster</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Quorvane Core Wallet</source>
        <translation>Quorvane Core Wallet</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Client-Name</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Client-Version</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Verwendete OpenSSL-Version</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Erstellungsdatum</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Anzahl der Verbindungen</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>Im Testnetz</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Blockchain</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Aktuelle Anzahl der Blöcke</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Geschätzte Gesamtzahl der Blöcke</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Zeitpunkt des letzten Blocks</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Debug-Protokolldatei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open the Quorvane debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Die Quorvane-Debug-Protokolldatei aus dem aktuellen Datenverzeichnis öffnen. Bei großen Protokolldateien kann dies einige Sekunden dauern.</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Kommandozeilenoptionen</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>Show the Quorvane-Qt help message to get a list with possible Quorvane command-line options.</source>
        <translation>Die Quorvane-Qt-Hilfe mit einer Liste der möglichen Quorvane-Kommandozeilenoptionen anzeigen.</translation>
    </message>
    <message>
        <source> &amp;Information </source>
        <translation> &amp;Informationen </translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Konsole leeren</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Konsole</translation>
    </message>
    <message>
        <source>Welcome to the Quorvane RPC console.</source>
        <translation>Willkommen in der Quorvane-RPC-Konsole.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Verwenden Sie die Pfeiltasten nach oben und unten, um durch den Verlauf zu navigieren, und &lt;b&gt;Strg-L&lt;/b&gt;, um den Bildschirm zu leeren.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Geben Sie &lt;b&gt;help&lt;/b&gt; ein, um eine Übersicht der verfügbaren Befehle zu erhalten.</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Coins senden</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Coin-Control-Funktionen</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Inputs...</translation>
    </message>
    <message>
        <source>automatically selected</source>
        <translation>automatisch ausgewählt</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Unzureichendes Guthaben!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bytes:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Betrag:</translation>
    </message>
    <message>
        <source>0.00 QRV</source>
        <translation>0.00 QRV</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorität:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Gebühr:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Kleiner Output:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Nach Gebühr:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wechselgeld</translation>
    </message>
    <message>
        <source>custom change address</source>
        <translation>eigene Wechselgeldadresse</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>An mehrere Empfänger auf einmal senden</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>&amp;Empfänger hinzufügen</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Alle Transaktionsfelder entfernen</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Guthaben:</translation>
    </message>
    <message>
        <source>123.456 QRV</source>
        <translation>123.456 QRV</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>Den Sendevorgang bestätigen</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Geben Sie eine Quorvane-Adresse ein (z. B. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Anzahl kopieren</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Betrag kopieren</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Gebühr kopieren</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Betrag nach Gebühr kopieren</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Bytes kopieren</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Priorität kopieren</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kleinen Output kopieren</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Wechselgeld kopieren</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; an %2 (%3)</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Möchten Sie wirklich %1 senden?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>The change goes to %1, an address this wallet does not own.</source>
        <translation>Das Wechselgeld geht an %1, eine Adresse, die nicht zu dieser Wallet gehört.</translation>
    </message>
    <message>
        <source>Confirm Send Quorvane</source>
        <translation>Senden von Quorvane bestätigen</translation>
    </message>
    <message>
        <source>Confirm custom change address</source>
        <translation>Eigene Wechselgeldadresse bestätigen</translation>
    </message>
    <message>
        <source>The change of this payment goes to %1, which is not an address of this wallet: whoever holds its key receives it. Send the change there?</source>
        <translation>Das Wechselgeld dieser Zahlung geht an %1, eine Adresse, die nicht zu dieser Wallet gehört: Wer ihren Schlüssel besitzt, erhält es. Das Wechselgeld dorthin senden?</translation>
    </message>
    <message>
        <source>Send Quorvane</source>
        <translation>Quorvane senden</translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>Der zu zahlende Betrag muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>Die Empfängeradresse ist ungültig, bitte prüfen Sie sie erneut.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>Der Betrag übersteigt Ihr Guthaben.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>Die Summe übersteigt Ihr Guthaben, wenn die Transaktionsgebühr von %1 hinzugerechnet wird.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Doppelte Adresse gefunden: Pro Sendevorgang kann an jede Adresse nur einmal gesendet werden.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Fehler: Die Transaktion konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Fehler: Die Transaktion wurde abgelehnt. Das kann passieren, wenn einige Coins Ihrer Wallet bereits ausgegeben wurden, etwa wenn Sie eine Kopie der wallet.dat verwendet haben und die Coins in der Kopie ausgegeben, hier aber nicht als ausgegeben markiert wurden.</translation>
    </message>
    <message>
        <source>WARNING: Invalid Quorvane address</source>
        <translation>WARNUNG: Ungültige Quorvane-Adresse</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(keine Bezeichnung)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>WARNUNG: Unbekannte Wechselgeldadresse</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>Alle &amp;leeren</translation>
    </message>
    <message>
        <source>Error: The payment needs too many inputs; send a smaller amount or consolidate your coins first.</source>
        <translation>Fehler: Für die Zahlung werden zu viele Eingänge benötigt; senden Sie einen kleineren Betrag oder fassen Sie Ihre Coins zuerst zusammen.</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pay To:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zahlen an:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The Quorvane address to send the payment to  (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Die Quorvane-Adresse, an die die Zahlung gesendet wird  (z. B. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Adresse aus dem Adressbuch wählen</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Adresse aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Diesen Empfänger entfernen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Label:&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bezeichnung:&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Geben Sie eine Bezeichnung ein, um diese Adresse Ihrem Adressbuch hinzuzufügen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Betrag:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Geben Sie eine Quorvane-Adresse ein (z. B. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Signaturen - Nachricht signieren / verifizieren</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>Nachricht &amp;signieren</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Sie können Nachrichten mit Ihren Adressen signieren, um zu beweisen, dass sie Ihnen gehören. Signieren Sie nichts Vages, denn Phishing-Angriffe könnten versuchen, Sie dazu zu bringen, Ihre Identität an die Angreifer abzutreten. Signieren Sie nur vollständig ausformulierte Erklärungen, denen Sie zustimmen.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Die Adresse, mit der die Nachricht signiert wird (z. B. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Eine Adresse aus dem Adressbuch wählen</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Adresse aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Geben Sie hier die Nachricht ein, die Sie signieren möchten</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Die aktuelle Signatur in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this Quorvane address</source>
        <translation>Die Nachricht signieren, um zu beweisen, dass Ihnen diese Quorvane-Adresse gehört</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Alle Felder zum Signieren zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>Nachricht &amp;verifizieren</translation>
    </message>
    <message>
        <source>Enter the signing Quorvane address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Geben Sie unten die signierende Quorvane-Adresse, die Nachricht (Zeilenumbrüche, Leerzeichen, Tabulatoren usw. exakt kopieren) und die Signatur ein, um die Nachricht zu verifizieren. Deuten Sie nicht mehr in die Signatur hinein, als in der Nachricht selbst steht, um keinem Man-in-the-Middle-Angriff aufzusitzen.</translation>
    </message>
    <message>
        <source>The account address the message was signed with (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Die Adresse, mit der die Nachricht signiert wurde (z. B. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified Quorvane account address</source>
        <translation>Die Nachricht verifizieren, um sicherzustellen, dass sie mit der angegebenen Quorvane-Adresse signiert wurde</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Alle Felder zum Verifizieren zurücksetzen</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Geben Sie eine Quorvane-Adresse ein (z. B. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Klicken Sie auf „Nachricht signieren“, um eine Signatur zu erzeugen</translation>
    </message>
    <message>
        <source>Enter Quorvane signature</source>
        <translation>Quorvane-Signatur eingeben</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>Die eingegebene Adresse ist ungültig.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>Die eingegebene Adresse verweist auf keinen Schlüssel.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Bitte prüfen Sie die Adresse und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Das Entsperren der Wallet wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>Der private Schlüssel für die eingegebene Adresse ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Das Signieren der Nachricht ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Nachricht signiert.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>Die Signatur konnte nicht dekodiert werden.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Bitte prüfen Sie die Signatur und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>Die Signatur entspricht nicht dem Hashwert der Nachricht.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Die Verifizierung der Nachricht ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Nachricht verifiziert.</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>&amp;Nachricht signieren</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>Alle &amp;leeren</translation>
    </message>
    <message>
        <source>Verify &amp;Message</source>
        <translation>&amp;Nachricht verifizieren</translation>
    </message>
</context>
<context>
    <name>StakeForCharityDialog</name>
    <message>
        <source>Stake For Charity</source>
        <translation>Staken für wohltätige Zwecke</translation>
    </message>
    <message>
        <source>Percentage of your network rewards (stake rewards) to send</source>
        <translation>Anteil Ihrer Netzwerkbelohnungen (Stake-Belohnungen), der gesendet wird</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span&gt;Percentage to give:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span&gt;Zu spendender Anteil:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Minimum amount to send</source>
        <translation>Mindestbetrag, der gesendet wird</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Minimum Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mindestbetrag:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum amount to send</source>
        <translation>Höchstbetrag, der gesendet wird</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Maximum Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Höchstbetrag:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter whole numbers 1 - 100</source>
        <translation>Geben Sie ganze Zahlen von 1 bis 100 ein</translation>
    </message>
    <message>
        <source>Account address to send percentage of network rewards to</source>
        <translation>Adresse, an die ein Anteil der Netzwerkbelohnungen gesendet wird</translation>
    </message>
    <message>
        <source>                                    Charity Select:</source>
        <translation>                                    Wohltätigkeit wählen:</translation>
    </message>
    <message>
        <source>Select an Quorvane Orvalith™ or select &apos;Manual Address Entry&apos; to enter any Quorvane address.</source>
        <translation>Wählen Sie einen Quorvane Orvalith™ oder „Manuelle Adresseingabe“, um eine beliebige Quorvane-Adresse einzugeben.</translation>
    </message>
    <message>
        <source>Manual Address Entry</source>
        <translation>Manuelle Adresseingabe</translation>
    </message>
    <message>
        <source>Quorvane Foundation</source>
        <translation>Quorvane Foundation</translation>
    </message>
    <message>
        <source>Click to download the current Quorvane Orvaliths™ </source>
        <translation>Klicken, um die aktuellen Quorvane Orvaliths™ herunterzuladen </translation>
    </message>
    <message>
        <source>Refresh Charities</source>
        <translation>Liste aktualisieren</translation>
    </message>
    <message>
        <source>                                    Charity Address:</source>
        <translation>                                    Spendenadresse:</translation>
    </message>
    <message>
        <source>Quorvane address to send percentage of network rewards to after maturity.</source>
        <translation>Quorvane-Adresse, an die nach der Reifung ein Anteil der Netzwerkbelohnungen gesendet wird.</translation>
    </message>
    <message>
        <source>Enter account address to send to</source>
        <translation>Geben Sie die Empfängeradresse ein</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Eine Adresse aus dem Adressbuch wählen</translation>
    </message>
    <message>
        <source>Copy the current Quorvane address to the system clipboard</source>
        <translation>Die aktuelle Quorvane-Adresse in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Strg+C</translation>
    </message>
    <message>
        <source>The amount left over returned to you (expert only, safe to ignore)</source>
        <translation>Der übrige Betrag, der an Sie zurückgeht (nur für Experten, kann ignoriert werden)</translation>
    </message>
    <message>
        <source>                                    Change Address:</source>
        <translation>                                    Wechselgeldadresse:</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Save any changes and enable Quorvane Brevalune™ &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Änderungen speichern und Quorvane Brevalune™ aktivieren &lt;/span&gt;</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Disable Quorvane Brevalune™ &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Quorvane Brevalune™ deaktivieren &lt;/span&gt;</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Quorvane Brevalune™ allows you to automatically send up to 100% of your network rewards to another Quorvane address after it matures. Note that you pay the transaction fee (min .0001 QRV) in addition to the percentage. </source>
        <translation>Mit Quorvane Brevalune™ können Sie bis zu 100 % Ihrer Netzwerkbelohnungen nach deren Reifung automatisch an eine andere Quorvane-Adresse senden. Beachten Sie, dass Sie die Transaktionsgebühr (mind. 0,0001 QRV) zusätzlich zum Anteil bezahlen. </translation>
    </message>
    <message>
        <source>Learn more at </source>
        <translation>Mehr erfahren Sie unter </translation>
    </message>
    <message>
        <source> % </source>
        <translation> % </translation>
    </message>
    <message>
        <source>Enter Quorvane Address</source>
        <translation>Quorvane-Adresse eingeben</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(optional)</translation>
    </message>
    <message>
        <source>Thank you for giving to The Quorvane Foundation 

</source>
        <translation>Danke für Ihre Spende an die Quorvane Foundation 

</translation>
    </message>
    <message>
        <source>You are sending to manually entered address: </source>
        <translation>Sie senden an eine manuell eingegebene Adresse: </translation>
    </message>
    <message>
        <source>The entered address:&lt;br /&gt; </source>
        <translation>Die eingegebene Adresse:&lt;br /&gt; </translation>
    </message>
    <message>
        <source> is invalid. &lt;br /&gt;Please check the address and try again &lt;br /&gt;or select from the drop-down menu.</source>
        <translation> ist ungültig. &lt;br /&gt;Bitte prüfen Sie die Adresse und versuchen Sie es erneut &lt;br /&gt;oder wählen Sie aus der Liste.</translation>
    </message>
    <message>
        <source>The entered address: &lt;br /&gt; </source>
        <translation>Die eingegebene Adresse: &lt;br /&gt; </translation>
    </message>
    <message>
        <source> &lt;br /&gt;is your own. &lt;br /&gt;Please check the address and try again &lt;br /&gt;or select from the drop-down menu.</source>
        <translation> &lt;br /&gt;gehört Ihnen selbst. &lt;br /&gt;Bitte prüfen Sie die Adresse und versuchen Sie es erneut &lt;br /&gt;oder wählen Sie aus der Liste.</translation>
    </message>
    <message>
        <source>Please enter whole numbers, 1 through 100, for percentage</source>
        <translation>Bitte geben Sie für den Anteil ganze Zahlen von 1 bis 100 ein</translation>
    </message>
    <message>
        <source>Min Amount is too low, please re-enter.</source>
        <translation>Der Mindestbetrag ist zu niedrig, bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>Max Amount is too high, please re-enter.</source>
        <translation>Der Höchstbetrag ist zu hoch, bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>Min Amount is not a number, please re-enter.</source>
        <translation>Der Mindestbetrag ist keine Zahl, bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>Min Amount is too high, please re-enter.</source>
        <translation>Der Mindestbetrag ist zu hoch, bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>Max Amount is not a number, please re-enter.</source>
        <translation>Der Höchstbetrag ist keine Zahl, bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>Max Amount is too low, please re-enter.</source>
        <translation>Der Höchstbetrag ist zu niedrig, bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>Min Amount more than Max Amount, please re-enter.</source>
        <translation>Der Mindestbetrag ist größer als der Höchstbetrag, bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>Confirm stake for charity</source>
        <translation>Staken für wohltätige Zwecke bestätigen</translation>
    </message>
    <message>
        <source>Send %1% of every stake reward to this address?

%2</source>
        <translation>%1 % jeder Stake-Belohnung an diese Adresse senden?

%2</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The settings could not be saved in the wallet file.</source>
        <translation>Die Einstellungen konnten nicht in der Wallet-Datei gespeichert werden.</translation>
    </message>
    <message>
        <source>Quorvane Brevalune is now off and saved off.</source>
        <translation>Quorvane Brevalune ist jetzt aus und so gespeichert.</translation>
    </message>
    <message>
        <source>Quorvane Brevalune is now off, but the wallet file could not be written.</source>
        <translation>Quorvane Brevalune ist jetzt aus, aber die Wallet-Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Data refreshed from </source>
        <translation>Daten aktualisiert von </translation>
    </message>
    <message>
        <source>&lt;br /&gt;Select a cause you find charitable&lt;br /&gt;and click the &apos;Enable&apos; button to apply changes.</source>
        <translation>&lt;br /&gt;Wählen Sie einen Zweck, den Sie unterstützen möchten,&lt;br /&gt;und klicken Sie auf „Aktivieren“, um die Änderungen zu übernehmen.</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Click the &apos;Enable&apos; button above to save &lt;br /&gt;and start Quorvane Brevalune.</source>
        <translation>&lt;br /&gt;Klicken Sie oben auf „Aktivieren“, um zu speichern &lt;br /&gt;und Quorvane Brevalune zu starten.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>Your donation will be used by the %1 &lt;br /&gt;under the guidance of the board and community.</source>
        <translation>Ihre Spende wird von der %1 &lt;br /&gt;unter der Leitung des Vorstands und der Gemeinschaft verwendet.</translation>
    </message>
    <message>
        <source>You can donate to any Quorvane address you wish.</source>
        <translation>Sie können an jede beliebige Quorvane-Adresse spenden.</translation>
    </message>
    <message>
        <source>Thank you for donating to the %1</source>
        <translation>Danke für Ihre Spende an die %1</translation>
    </message>
    <message>
        <source>You must unlock your Quorvane software &lt;br /&gt;for Quorvane Brevalune to proceed to: </source>
        <translation>Sie müssen Ihre Quorvane-Software entsperren, &lt;br /&gt;damit Quorvane Brevalune fortfahren kann mit: </translation>
    </message>
    <message>
        <source>Please enter the Quorvane address &lt;br /&gt;or select from the drop-down &lt;br /&gt;and then click &apos;Enable&apos;</source>
        <translation>Bitte geben Sie die Quorvane-Adresse ein &lt;br /&gt;oder wählen Sie aus der Liste &lt;br /&gt;und klicken Sie dann auf „Aktivieren“</translation>
    </message>
    <message>
        <source>Please unlock your Quorvane software for sending (not staking only) &lt;br /&gt; for Quorvane Brevalune to proceed.</source>
        <translation>Bitte entsperren Sie Ihre Quorvane-Software zum Senden (nicht nur zum Staken), &lt;br /&gt; damit Quorvane Brevalune fortfahren kann.</translation>
    </message>
    <message>
        <source>Please unlock your Quorvane software for spending, not staking only, &lt;br /&gt;for Quorvane Brevalune to proceed.</source>
        <translation>Bitte entsperren Sie Ihre Quorvane-Software zum Ausgeben, nicht nur zum Staken, &lt;br /&gt;damit Quorvane Brevalune fortfahren kann.</translation>
    </message>
    <message>
        <source>The entered change address:&lt;br /&gt;&quot;%1&quot; &lt;br /&gt;is invalid. &lt;br /&gt;Please check the address and try again.</source>
        <translation>Die eingegebene Wechselgeldadresse:&lt;br /&gt;„%1“ &lt;br /&gt;ist ungültig. &lt;br /&gt;Bitte prüfen Sie die Adresse und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The entered change address:&lt;br /&gt;&quot;%1&quot;&lt;br /&gt;is not your own. &lt;br /&gt;Please check the address and try again.</source>
        <translation>Die eingegebene Wechselgeldadresse:&lt;br /&gt;„%1“&lt;br /&gt;gehört nicht Ihnen. &lt;br /&gt;Bitte prüfen Sie die Adresse und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Quorvane Brevalune enabled to:&lt;br /&gt; %1 at a rate of %2%</source>
        <translation>Quorvane Brevalune aktiviert für:&lt;br /&gt; %1 mit einem Anteil von %2 %</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Wird heruntergeladen...</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Digging</source>
        <translation>Grabe</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:900; color: #000000;&quot;&gt;Quorvane Network Statistics&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:900; color: #000000;&quot;&gt;Quorvane-Netzwerkstatistik&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Block Height&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Blockhöhe&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00000</source>
        <translation>00000</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW Block Reward&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(ended)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW-Blockbelohnung&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(beendet)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW Difficulty&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(ended)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW-Schwierigkeit&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(beendet)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0.0002</source>
        <translation>0.0002</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoS Difficulty&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoS-Schwierigkeit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Net Hashrate&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Netz-Hashrate&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 MH/s</source>
        <translation>0 MH/s</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Last Block Time&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Zeitpunkt des letzten Blocks&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Connections&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Verbindungen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Current QRV Supply&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Aktuelle QRV-Geldmenge&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>250</source>
        <translation>250</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Your Stake Weight&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Ihr Stake-Gewicht&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Network Stake Weight&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Stake-Gewicht des Netzwerks&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Current Mining Phase&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Aktuelle Mining-Phase&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>POW</source>
        <translation>POW</translation>
    </message>
    <message>
        <source>Update Statistics</source>
        <translation>Statistik aktualisieren</translation>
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
        <translation>Statistik aktualisieren %1</translation>
    </message>
</context>
<context>
    <name>TovrikGUI</name>
    <message>
        <source>A fatal error occurred. Quorvane can no longer continue safely and will quit.</source>
        <translation>Ein schwerwiegender Fehler ist aufgetreten. Quorvane kann nicht mehr sicher weiterlaufen und wird beendet.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>vor %n Sekunde</numerusform>
            <numerusform>vor %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>vor %n Stunde</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Synchronizing with the Quorvane network...</source>
        <translation>Synchronisiere mit dem Quorvane-Netzwerk...</translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>~%n Block verbleibend</numerusform>
            <numerusform>~%n Blöcke verbleibend</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %1 of %n blocks of Quorvane history (%2% done).</source>
        <translation>
            <numerusform>%1 von %n Block der Quorvane-Historie heruntergeladen (%2 % erledigt).</numerusform>
            <numerusform>%1 von %n Blöcken der Quorvane-Historie heruntergeladen (%2 % erledigt).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %n blocks of transaction history.</source>
        <translation>
            <numerusform>%n Block der Transaktionshistorie heruntergeladen.</numerusform>
            <numerusform>%n Blöcke der Transaktionshistorie heruntergeladen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Hole auf...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>Der zuletzt empfangene Block wurde %1 erzeugt.</translation>
    </message>
    <message>
        <source>You are not currently donating your network rewards to a charity</source>
        <translation>Sie spenden Ihre Netzwerkbelohnungen derzeit nicht für wohltätige Zwecke</translation>
    </message>
    <message>
        <source>Earning network rewards&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Estimated time to earn your next network reward is %3</source>
        <translation>Netzwerkbelohnungen werden erzielt&lt;br&gt;Ihr Gewicht beträgt %1&lt;br&gt;Das Netzwerkgewicht beträgt %2&lt;br&gt;Geschätzte Zeit bis zu Ihrer nächsten Netzwerkbelohnung: %3</translation>
    </message>
    <message>
        <source>Thank you for donating your network rewards to charity</source>
        <translation>Danke, dass Sie Ihre Netzwerkbelohnungen für wohltätige Zwecke spenden</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is locked</source>
        <translation>Keine Netzwerkbelohnungen, da die Software gesperrt ist</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is offline</source>
        <translation>Keine Netzwerkbelohnungen, da die Software offline ist</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is syncing</source>
        <translation>Keine Netzwerkbelohnungen, da die Software synchronisiert</translation>
    </message>
    <message>
        <source>Not earning network rewards</source>
        <translation>Keine Netzwerkbelohnungen</translation>
    </message>
    <message>
        <source>Not earning network rewards because you don&apos;t have mature Quorvane</source>
        <translation>Keine Netzwerkbelohnungen, da Sie keine gereiften Quorvane besitzen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Not encrypted&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nicht verschlüsselt&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>&lt;b&gt;Verschlüsselt&lt;/b&gt; und derzeit &lt;b&gt;gesperrt&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>&lt;b&gt;Verschlüsselt&lt;/b&gt; und derzeit &lt;b&gt;entsperrt&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Quorvane® Core - Wallet v1.9.5</source>
        <translation>Quorvane® Core - Wallet v1.9.5</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>Ü&amp;bersicht</translation>
    </message>
    <message>
        <source>Show general overview of your Quorvane balance</source>
        <translation>Allgemeine Übersicht Ihres Quorvane-Guthabens anzeigen</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>Send to an Quorvane address</source>
        <translation>An eine Quorvane-Adresse senden</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Empfangen</translation>
    </message>
    <message>
        <source>Show your list of Quorvane addresses for receiving Quorvane</source>
        <translation>Die Liste Ihrer Quorvane-Adressen zum Empfangen anzeigen</translation>
    </message>
    <message>
        <source>&amp;Charity</source>
        <translation>&amp;Wohltätigkeit</translation>
    </message>
    <message>
        <source>Stake your Quorvane for an Quorvane Orvalith™ or address of your choice</source>
        <translation>Ihre Quorvane für einen Quorvane Orvalith™ oder eine Adresse Ihrer Wahl staken</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Transaktionen</translation>
    </message>
    <message>
        <source>Browse your Quorvane transaction history</source>
        <translation>Ihre Quorvane-Transaktionshistorie durchsuchen</translation>
    </message>
    <message>
        <source>&amp;Addresses</source>
        <translation>&amp;Adressen</translation>
    </message>
    <message>
        <source>Edit the list of your stored Quorvane addresses and labels</source>
        <translation>Die Liste Ihrer gespeicherten Quorvane-Adressen und Bezeichnungen bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Explorer</source>
        <translation>E&amp;xplorer</translation>
    </message>
    <message>
        <source>Explore your copy of the Quorvane blockchain</source>
        <translation>Ihre Kopie der Quorvane-Blockchain erkunden</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>Stat&amp;istik</translation>
    </message>
    <message>
        <source>View Quorvane network statistics</source>
        <translation>Quorvane-Netzwerkstatistik anzeigen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Anwendung beenden</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <translation>Über &amp;Quorvane</translation>
    </message>
    <message>
        <source>Show information about Quorvane</source>
        <translation>Informationen über Quorvane anzeigen</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über Q&amp;t</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Informationen über Qt anzeigen</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>Modify configuration options for your Quorvane</source>
        <translation>Die Konfiguration von Quorvane ändern</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>&amp;Anzeigen / Verbergen</translation>
    </message>
    <message>
        <source>&amp;Encrypt your Quorvane...</source>
        <translation>Wallet &amp;verschlüsseln...</translation>
    </message>
    <message>
        <source>Encrypt your Quorvane</source>
        <translation>Wallet verschlüsseln</translation>
    </message>
    <message>
        <source>&amp;Backup your Quorvane...</source>
        <translation>Wallet &amp;sichern...</translation>
    </message>
    <message>
        <source>Backup your Quorvane to another location</source>
        <translation>Ihre Wallet an einem anderen Ort sichern</translation>
    </message>
    <message>
        <source>&amp;Change password...</source>
        <translation>&amp;Passwort ändern...</translation>
    </message>
    <message>
        <source>Change the password used for your Quorvane encryption</source>
        <translation>Das für die Verschlüsselung der Wallet verwendete Passwort ändern</translation>
    </message>
    <message>
        <source>&amp;Unlock your Quorvane...</source>
        <translation>Wallet &amp;entsperren...</translation>
    </message>
    <message>
        <source>Prompt for password to unlock your Quorvane</source>
        <translation>Nach dem Passwort fragen, um die Wallet zu entsperren</translation>
    </message>
    <message>
        <source>&amp;Lock your Quorvane.</source>
        <translation>Wallet sperre&amp;n.</translation>
    </message>
    <message>
        <source>Lock your Quorvane</source>
        <translation>Wallet sperren</translation>
    </message>
    <message>
        <source>Sign &amp;message...</source>
        <translation>&amp;Nachricht signieren...</translation>
    </message>
    <message>
        <source>&amp;Verify message...</source>
        <translation>Nachricht &amp;verifizieren...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Die Daten der aktuellen Registerkarte in eine Datei exportieren</translation>
    </message>
    <message>
        <source>&amp;Debug window</source>
        <translation>&amp;Debug-Fenster</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Debugging- und Diagnosekonsole öffnen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>E&amp;instellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Registerkartenleiste</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[Testnetz]</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to the Quorvane network</source>
        <translation>
            <numerusform>%n aktive Verbindung zum Quorvane-Netzwerk</numerusform>
            <numerusform>%n aktive Verbindungen zum Quorvane-Netzwerk</numerusform>
        </translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the Quorvane network.  Do you want to pay the fee?</source>
        <translation>Diese Transaktion überschreitet die Größengrenze.  Sie können sie trotzdem gegen eine Gebühr von %1 senden, die an die Knoten geht, die Ihre Transaktion verarbeiten, und das Quorvane-Netzwerk unterstützt.  Möchten Sie die Gebühr bezahlen?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Transaktionsgebühr bestätigen</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Gesendete Transaktion</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Eingehende Transaktion</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Datum: %1
Betrag: %2
Typ: %3
Adresse: %4
</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>URI-Verarbeitung</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid Quorvane address or malformed URI parameters.</source>
        <translation>URI kann nicht verarbeitet werden! Ursache kann eine ungültige Quorvane-Adresse oder fehlerhafte URI-Parameter sein.</translation>
    </message>
    <message>
        <source>Backup Quorvane</source>
        <translation>Quorvane sichern</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Wallet-Daten (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Sicherung fehlgeschlagen</translation>
    </message>
    <message>
        <source>There was an error trying to save the Quorvane data to the new location.</source>
        <translation>Beim Speichern der Quorvane-Daten am neuen Ort ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Runaway exception</source>
        <translation>Unbehandelte Ausnahme</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
</context>
<context>
    <name>TovrikUnits</name>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Whole Quorvane unit &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Ganze Quorvane-Einheit &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Milli-Quorvane unit (1 / 1,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Milli-Quorvane-Einheit (1 / 1.000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Micro-Quorvane unit (1 / 1,000,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Mikro-Quorvane-Einheit (1 / 1.000.000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Debit</source>
        <translation>Belastung</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Gutschrift</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Erzeugt</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>eigene Adresse</translation>
    </message>
    <message>
        <source>label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>reift in %n weiteren Block</numerusform>
            <numerusform>reift in %n weiteren Blöcken</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>nicht angenommen</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Transaktionsgebühr</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Debug-Informationen</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaktion</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>true</source>
        <translation>wahr</translation>
    </message>
    <message>
        <source>false</source>
        <translation>falsch</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Offen für %n Block</numerusform>
            <numerusform>Offen für %n Blöcke</numerusform>
        </translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Offen bis %1</translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>in Konflikt</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/offline</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/unbestätigt</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmations</source>
        <translation>
            <numerusform>%n Bestätigung</numerusform>
            <numerusform>%n Bestätigungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, wurde noch nicht erfolgreich übertragen</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, über %n Knoten übertragen</numerusform>
            <numerusform>, über %n Knoten übertragen</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Nettobetrag</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>Transaktions-ID</translation>
    </message>
    <message>
        <source>Generated coins must mature 60 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Erzeugte Coins müssen 60 Blöcke reifen, bevor sie ausgegeben werden können. Als Sie diesen Block erzeugt haben, wurde er an das Netzwerk übertragen, um der Blockchain hinzugefügt zu werden. Gelangt er nicht in die Kette, ändert sich sein Status in „nicht angenommen“ und er kann nicht ausgegeben werden. Das kann gelegentlich passieren, wenn ein anderer Knoten wenige Sekunden nach Ihnen einen Block erzeugt.</translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction Details</source>
        <translation>Transaktionsdetails</translation>
    </message>
    <message>
        <source>This shows a detailed description of the transaction</source>
        <translation>Hier wird eine ausführliche Beschreibung der Transaktion angezeigt</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmations)</source>
        <translation>
            <numerusform>Bestätigt (%n Bestätigung)</numerusform>
            <numerusform>Bestätigt (%n Bestätigungen)</numerusform>
        </translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Offen bis %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Offen für %n weiteren Block</numerusform>
            <numerusform>Offen für %n weitere Blöcke</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Unbestätigt</translation>
    </message>
    <message>
        <source>Confirming (%1 of %2 recommended confirmations)</source>
        <translation>Wird bestätigt (%1 von %2 empfohlenen Bestätigungen)</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>In Konflikt</translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmations, will be available after %1)</source>
        <translation>
            <numerusform>Unreif (%n Bestätigung, verfügbar nach %1)</numerusform>
            <numerusform>Unreif (%n Bestätigungen, verfügbar nach %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Dieser Block wurde von keinem anderen Knoten empfangen und wird wahrscheinlich nicht angenommen!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Erzeugt, aber nicht angenommen</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Erzeugt</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Gesendet an</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Empfangen über</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Empfangen von</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Zahlung an Sie selbst</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(k. A.)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Transaktionsstatus. Fahren Sie mit der Maus über dieses Feld, um die Anzahl der Bestätigungen anzuzeigen.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Datum und Uhrzeit, zu der die Transaktion empfangen wurde.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Art der Transaktion.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Zieladresse der Transaktion.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Vom Guthaben abgezogener oder hinzugefügter Betrag.</translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Zeitraum...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Empfangen über</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Gesendet an</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>An Sie selbst</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Erzeugt</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Adresse oder Bezeichnung zum Suchen eingeben</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Mindestbetrag</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Bezeichnung kopieren</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Betrag kopieren</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Transaktions-ID kopieren</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Bezeichnung bearbeiten</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Transaktionsdetails anzeigen</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Zahlung an Sie selbst</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Transaktionsdaten exportieren</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Kommagetrennte Datei (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bestätigt</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Fehler beim Exportieren</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Wird gesendet...</translation>
    </message>
</context>
<context>
    <name>tovrik-core</name>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Warnung: Wenig freier Speicherplatz!</translation>
    </message>
    <message>
        <source>Warning: The wallet database could not be written (%s). Free disk space, then restart: the database logs keep what was written before.</source>
        <translation>Warnung: Die Wallet-Datenbank konnte nicht geschrieben werden (%s). Geben Sie Speicherplatz frei und starten Sie neu: Die Datenbankprotokolle bewahren, was vorher geschrieben wurde.</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Ungültiger Betrag für -paytxfee=&lt;amount&gt;: „%s“</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Warnung: -paytxfee ist sehr hoch eingestellt! Dies ist die Transaktionsgebühr, die Sie beim Senden einer Transaktion bezahlen.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Ungültiger Betrag für -mininput=&lt;amount&gt;: „%s“</translation>
    </message>
    <message>
        <source>Invalid value for %s: &apos;%s&apos; (a whole number from %lld to %lld)</source>
        <translation>Ungültiger Wert für %s: „%s“ (eine ganze Zahl von %lld bis %lld)</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>Die Wallet %s liegt außerhalb des Datenverzeichnisses %s.</translation>
    </message>
    <message>
        <source>Cannot write the lock file %s: %s</source>
        <translation>Die Sperrdatei %s kann nicht geschrieben werden: %s</translation>
    </message>
    <message>
        <source>Cannot lock the lock file %s: %s</source>
        <translation>Die Sperrdatei %s kann nicht gesperrt werden: %s</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  Quorvane is probably already running.</source>
        <translation>Das Datenverzeichnis %s kann nicht gesperrt werden.  Quorvane läuft wahrscheinlich bereits.</translation>
    </message>
    <message>
        <source>Salvage of %s failed</source>
        <translation>Rettung von %s fehlgeschlagen</translation>
    </message>
    <message>
        <source>%s corrupt, salvage failed</source>
        <translation>%s beschädigt, Rettung fehlgeschlagen</translation>
    </message>
    <message>
        <source>no key could be recovered</source>
        <translation>es konnte kein Schlüssel wiederhergestellt werden</translation>
    </message>
    <message>
        <source>no record could be recovered</source>
        <translation>es konnte kein Datensatz wiederhergestellt werden</translation>
    </message>
    <message>
        <source>; the file is left as it was.</source>
        <translation>; die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>Salvaged %u keys of %s (key records only).</source>
        <translation>%u Schlüssel aus %s gerettet (nur Schlüsseldatensätze).</translation>
    </message>
    <message>
        <source>Warning: %s corrupt, data salvaged! %u of %u records recovered, %u of them keys.</source>
        <translation>Warnung: %s beschädigt, Daten gerettet! %u von %u Datensätzen wiederhergestellt, davon %u Schlüssel.</translation>
    </message>
    <message>
        <source> %u key records could not be read and were dropped.</source>
        <translation> %u Schlüsseldatensätze konnten nicht gelesen werden und wurden verworfen.</translation>
    </message>
    <message>
        <source> The file was damaged: records in the damaged part are lost.</source>
        <translation> Die Datei war beschädigt: Datensätze im beschädigten Teil sind verloren.</translation>
    </message>
    <message>
        <source> Some records could not be stored and are lost.</source>
        <translation> Einige Datensätze konnten nicht gespeichert werden und sind verloren.</translation>
    </message>
    <message>
        <source> Original %s saved as %s in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation> Die ursprüngliche %s wurde als %s in %s gespeichert; falls Ihr Guthaben oder Ihre Transaktionen falsch sind, sollten Sie eine Sicherung wiederherstellen.</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Überprüfe die Integrität der Datenbank...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Fehler beim Initialisieren der Datenbankumgebung %s! Zur Wiederherstellung SICHERN SIE DIESES VERZEICHNIS und entfernen Sie dann alles außer wallet.dat daraus.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Unbekannte -socks-Proxyversion angefordert: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>Unbekanntes Netzwerk in -onlynet angegeben: „%s“</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Ungültige -proxy-Adresse: „%s“</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Ungültige -tor-Adresse: „%s“</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>Die -bind-Adresse kann nicht aufgelöst werden: „%s“</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Auf keinem Port konnte gelauscht werden. Verwenden Sie -listen=0, wenn Sie das möchten.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Die -externalip-Adresse kann nicht aufgelöst werden: „%s“</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Ungültiger Betrag für -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Checkpoint kann nicht signiert werden, falscher checkpointkey?
</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Fehler beim Laden von blkindex.dat</translation>
    </message>
    <message>
        <source>%s: the output is in debug.log; the node does not start with this option.</source>
        <translation>%s: Die Ausgabe steht in debug.log; mit dieser Option startet der Knoten nicht.</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Lade Blockindex...</translation>
    </message>
    <message>
        <source>A stop was requested while the block index loaded: the node does not start.</source>
        <translation>Während des Ladens des Blockindex wurde ein Stopp angefordert: Der Knoten startet nicht.</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Durchsuche erneut...</translation>
    </message>
    <message>
        <source>Warning: the wallet rescan stopped at a block that could not be read; transactions after it may be missing. See debug.log.</source>
        <translation>Warnung: Die erneute Durchsuchung der Wallet stoppte an einem Block, der nicht gelesen werden konnte; spätere Transaktionen fehlen möglicherweise. Siehe debug.log.</translation>
    </message>
    <message>
        <source>Zapping all transactions from wallet...</source>
        <translation>Entferne alle Transaktionen aus der Wallet...</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Fehler beim Laden von wallet.dat: Wallet beschädigt</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Lade Wallet...</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Warnung: Fehler beim Lesen von wallet.dat! Alle Schlüssel wurden korrekt gelesen, aber Transaktionsdaten oder Adressbucheinträge fehlen möglicherweise oder sind fehlerhaft.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of Quorvane</source>
        <translation>Fehler beim Laden von wallet.dat: Die Wallet benötigt eine neuere Version von Quorvane</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart Quorvane to complete</source>
        <translation>Die Wallet musste neu geschrieben werden: Starten Sie Quorvane neu, um den Vorgang abzuschließen</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Fehler beim Laden von wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Die Wallet kann nicht auf eine ältere Version zurückgestuft werden</translation>
    </message>
    <message>
        <source>Cannot initialize keypool</source>
        <translation>Der Schlüsselpool kann nicht initialisiert werden</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Die Standardadresse kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Importiere Blockchain-Datendatei.</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Importiere Bootstrap-Blockchain-Datendatei.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Lade Adressen...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Fehler: Der Knoten konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Cannot open the log file %s</source>
        <translation>Die Protokolldatei %s kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Laden abgeschlossen</translation>
    </message>
    <message>
        <source>Cannot use %s: %s</source>
        <translation>%s kann nicht verwendet werden: %s</translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation>Fehler: %s</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Optionen zur Blockerzeugung:</translation>
    </message>
    <message>
        <source>SSL options: (see the Quorvane manual for SSL setup instructions)</source>
        <translation>SSL-Optionen: (siehe das Quorvane-Handbuch für Anleitungen zur SSL-Einrichtung)</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Dieser Hilfetext</translation>
    </message>
    <message>
        <source>Specify configuration file (default: quorvane.conf)</source>
        <translation>Konfigurationsdatei festlegen (Standard: quorvane.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: quorvaned.pid)</source>
        <translation>PID-Datei festlegen (Standard: quorvaned.pid)</translation>
    </message>
    <message>
        <source>Specify data directory</source>
        <translation>Datenverzeichnis festlegen</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Wallet-Datei festlegen (innerhalb des Datenverzeichnisses)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Größe des Datenbank-Caches in Megabyte festlegen (Standard: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Größe des Datenbank-Festplattenprotokolls in Megabyte festlegen (Standard: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Verbindungs-Timeout in Millisekunden festlegen (Standard: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Über SOCKS-Proxy verbinden</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Die zu verwendende Version des SOCKS-Proxys wählen (4-5, Standard: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Proxy verwenden, um versteckte Tor-Dienste zu erreichen (Standard: wie -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>DNS-Abfragen für -addnode, -seednode und -connect erlauben</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 5757 or testnet: 15757)</source>
        <translation>Auf &lt;port&gt; nach Verbindungen lauschen (Standard: 5757 oder Testnetz: 15757)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Höchstens &lt;n&gt; Verbindungen zu Gegenstellen halten (Standard: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Einen Knoten hinzufügen, mit dem verbunden und die Verbindung offen gehalten werden soll</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Nur mit den angegebenen Knoten verbinden</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Mit einem Knoten verbinden, um Adressen von Gegenstellen abzurufen, und trennen</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Ihre eigene öffentliche Adresse angeben</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Nur mit Knoten im Netzwerk &lt;net&gt; verbinden (IPv4, IPv6 oder Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Eigene IP-Adresse ermitteln (Standard: 1 beim Lauschen und ohne -externalip)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 (off)</source>
        <translation>Gegenstellen über Internet Relay Chat finden (Standard: 0 (aus)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Verbindungen von außen annehmen (Standard: 1, wenn kein -proxy oder -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>An die angegebene Adresse binden. Für IPv6 die Schreibweise [Host]:Port verwenden</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Gegenstellen über DNS-Abfragen finden (Standard: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Ihre Coins staken, um das Netzwerk zu unterstützen und Belohnungen zu erhalten (Standard: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Zeit mit anderen Knoten abgleichen. Deaktivieren, wenn die Zeit Ihres Systems genau ist, z. B. durch NTP-Synchronisation (Standard: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Richtlinie für Checkpoint-Synchronisation (Standard: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Schwellenwert für das Trennen von sich fehlverhaltenden Gegenstellen (Standard: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Anzahl der Sekunden, für die sich fehlverhaltende Gegenstellen nicht erneut verbinden dürfen (Standard: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Maximaler Empfangspuffer pro Verbindung, &lt;n&gt;*1000 Bytes (Standard: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Maximaler Sendepuffer pro Verbindung, &lt;n&gt;*1000 Bytes (Standard: 1000)</translation>
    </message>
    <message>
        <source>Use UPnP to map the listening port (default: 1 when listening)</source>
        <translation>UPnP verwenden, um den Port zum Lauschen weiterzuleiten (Standard: 1 beim Lauschen)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Block- und Adressdatenbanken trennen. Verlängert die Zeit zum Beenden (Standard: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Gebühr pro KB, die zu Ihren gesendeten Transaktionen hinzugefügt wird</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0.01)</source>
        <translation>Beim Erstellen von Transaktionen Inputs mit einem Wert kleiner als diesem ignorieren (Standard: 0.01)</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Kommandozeilen- und JSON-RPC-Befehle annehmen</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Das Testnetz verwenden</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Zusätzliche Debug-Informationen ausgeben. Schließt alle anderen -debug*-Optionen ein</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Zusätzliche Netzwerk-Debug-Informationen ausgeben</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Der Debug-Ausgabe einen Zeitstempel voranstellen</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Die Datei debug.log beim Start des Clients verkleinern (Standard: 1 ohne -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Trace-/Debug-Informationen an die Konsole statt in die Datei debug.log senden</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Benutzername für JSON-RPC-Verbindungen</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Passwort für JSON-RPC-Verbindungen</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 5758 or testnet: 15758)</source>
        <translation>Auf &lt;port&gt; nach JSON-RPC-Verbindungen lauschen (Standard: 5758 oder Testnetz: 15758)</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>JSON-RPC-Verbindungen von der angegebenen IP-Adresse erlauben</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt; (default: 127.0.0.1)</source>
        <translation>Befehle an den Knoten unter &lt;ip&gt; senden (Standard: 127.0.0.1)</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Befehl ausführen, wenn sich der beste Block ändert (%s in cmd wird durch den Block-Hash ersetzt)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Befehl ausführen, wenn sich eine Wallet-Transaktion ändert (%s in cmd wird durch die TxID ersetzt)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Bestätigungen für Wechselgeld verlangen (Standard: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Transaktionsskripte zur Verwendung kanonischer PUSH-Operatoren zwingen (Standard: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Befehl ausführen, wenn eine relevante Warnmeldung empfangen wird (%s in cmd wird durch die Nachricht ersetzt)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Wallet auf das neueste Format aktualisieren</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Größe des Schlüsselpools auf &lt;n&gt; festlegen (Standard: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Die Blockchain erneut nach fehlenden Wallet-Transaktionen durchsuchen</translation>
    </message>
    <message>
        <source>Clear list of orphaned wallet transactions (implies -rescan)</source>
        <translation>Liste der verwaisten Wallet-Transaktionen leeren (schließt -rescan ein)</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Versuchen, private Schlüssel aus einer beschädigten wallet.dat wiederherzustellen</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Wie viele Blöcke beim Start geprüft werden (Standard: 2500, 0 = alle)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Wie gründlich die Blockprüfung ist (0-6, Standard: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Blöcke aus einer externen Datei blk000?.dat importieren</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Minimale Blockgröße in Bytes festlegen (Standard: 0)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 250000)</source>
        <translation>Maximale Blockgröße in Bytes festlegen (Standard: 250000)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Maximale Größe von Transaktionen mit hoher Priorität/niedriger Gebühr in Bytes festlegen (Standard: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>OpenSSL (https) für JSON-RPC-Verbindungen verwenden</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Server-Zertifikatsdatei (Standard: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Privater Serverschlüssel (Standard: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Zulässige Chiffren (Standard: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>WARNUNG: Ungültiger Checkpoint gefunden! Die angezeigten Transaktionen sind möglicherweise nicht korrekt! Sie müssen eventuell aktualisieren oder die Entwickler benachrichtigen.</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Warnung: Diese Version ist veraltet, eine Aktualisierung ist erforderlich!</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>WARNUNG: Verletzung eines synchronisierten Checkpoints erkannt, aber übersprungen!</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. Quorvane is probably already running.</source>
        <translation>%s kann auf diesem Computer nicht gebunden werden. Quorvane läuft wahrscheinlich bereits.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>%s kann auf diesem Computer nicht gebunden werden (bind meldete Fehler %d, %s)</translation>
    </message>
    <message>
        <source>Quorvane version</source>
        <translation>Quorvane-Version</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Benutzung:</translation>
    </message>
    <message>
        <source>Start Quorvane server</source>
        <translation>Quorvane-Server starten</translation>
    </message>
    <message>
        <source>Send command to -server or quorvaned</source>
        <translation>Befehl an -server oder quorvaned senden</translation>
    </message>
    <message>
        <source>List commands</source>
        <translation>Befehle auflisten</translation>
    </message>
    <message>
        <source>Get help for a command</source>
        <translation>Hilfe zu einem Befehl erhalten</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>Sie müssen rpcpassword=&lt;password&gt; in der Konfigurationsdatei festlegen:
%s
Falls die Datei nicht existiert, erstellen Sie sie mit Dateirechten, die nur dem Besitzer das Lesen erlauben.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Um die Option %s zu verwenden</translation>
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
        <translation>%s, Sie müssen ein rpcpassword in der Konfigurationsdatei festlegen:
 %s
Es wird empfohlen, das folgende zufällige Passwort zu verwenden:
rpcuser=quorvanerpc
rpcpassword=%s
(Sie müssen sich dieses Passwort nicht merken)
Benutzername und Passwort DÜRFEN NICHT gleich sein.
Falls die Datei nicht existiert, erstellen Sie sie mit Dateirechten, die nur dem Besitzer das Lesen erlauben.
Es wird außerdem empfohlen, alertnotify festzulegen, damit Sie über Probleme benachrichtigt werden;
zum Beispiel: alertnotify=echo %%s | mail -s &quot;Quorvane Alert&quot; admin@foo.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Beim Einrichten des RPC-Ports %u zum Lauschen über IPv6 ist ein Fehler aufgetreten, weiche auf IPv4 aus: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Beim Einrichten des RPC-Ports %u zum Lauschen über IPv4 ist ein Fehler aufgetreten: %s</translation>
    </message>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong Quorvane will not work properly.</source>
        <translation>Warnung: Bitte prüfen Sie, ob Datum und Uhrzeit Ihres Computers korrekt sind! Wenn Ihre Uhr falsch geht, wird Quorvane nicht richtig funktionieren.</translation>
    </message>
    <message>
        <source>Warning: The wallet file could not be rewritten after encryption; unencrypted keys may remain on disk.</source>
        <translation>Warnung: Die Wallet-Datei konnte nach der Verschlüsselung nicht neu geschrieben werden; unverschlüsselte Schlüssel verbleiben möglicherweise auf dem Datenträger.</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Fehler: Wallet gesperrt, Transaktion kann nicht erstellt werden  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Fehler: Wallet nur zum Staken entsperrt, Transaktion kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Fehler: Diese Transaktion erfordert aufgrund ihres Betrags, ihrer Komplexität oder der Verwendung kürzlich erhaltener Beträge eine Transaktionsgebühr von mindestens %s  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Fehler: Transaktion konnte nicht erstellt werden  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Wird gesendet...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Fehler: Die Transaktion wurde abgelehnt.  Das kann passieren, wenn einige Coins Ihrer Wallet bereits ausgegeben wurden, etwa wenn Sie eine Kopie der wallet.dat verwendet haben und die Coins in der Kopie ausgegeben, hier aber nicht als ausgegeben markiert wurden.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Ungültiger Betrag</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Unzureichendes Guthaben</translation>
    </message>
    <message>
        <source>The wallet file %s is a symbolic link to %s, which leads to no file. Make that file available (is its volume mounted?) or remove the link.</source>
        <translation>Die Wallet-Datei %s ist ein symbolischer Link auf %s, der zu keiner Datei führt. Machen Sie diese Datei verfügbar (ist ihr Datenträger eingehängt?) oder entfernen Sie den Link.</translation>
    </message>
    <message>
        <source>The block files in %s hold blocks, but the block index %s is missing or holds no chain: Quorvane does not start a new chain behind them.</source>
        <translation>Die Blockdateien in %s enthalten Blöcke, aber der Blockindex %s fehlt oder enthält keine Kette: Quorvane beginnt dahinter keine neue Kette.</translation>
    </message>
    <message>
        <source>To start a new chain instead, move the block files out of the data directory.</source>
        <translation>Um stattdessen eine neue Kette zu beginnen, verschieben Sie die Blockdateien aus dem Datenverzeichnis.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be read (%s). Quorvane has stopped validating blocks and transactions.</source>
        <translation>Die Blockindex-Datenbank %s kann nicht gelesen werden (%s). Quorvane prüft keine Blöcke und Transaktionen mehr.</translation>
    </message>
    <message>
        <source>Warning: The block index database could not be written (%s). No block can be added until it can: free disk space or mend the disk, then restart.</source>
        <translation>Warnung: Die Blockindex-Datenbank konnte nicht geschrieben werden (%s). Bis dahin kann kein Block hinzugefügt werden: Geben Sie Speicherplatz frei oder reparieren Sie den Datenträger und starten Sie dann neu.</translation>
    </message>
    <message>
        <source>Warning: the stored block %d in %s is damaged. The best chain ends at block %d until the blocks from there on have been fetched again from peers.</source>
        <translation>Warnung: Der gespeicherte Block %d in %s ist beschädigt. Die beste Kette endet bei Block %d, bis die Blöcke ab dort erneut von Gegenstellen abgerufen wurden.</translation>
    </message>
    <message>
        <source>To rebuild the index: make a new data directory, copy %s into it, run Quorvane once with -datadir=&lt;the new directory&gt;%s, then start it normally on the new directory.</source>
        <translation>So bauen Sie den Index neu auf: Legen Sie ein neues Datenverzeichnis an, kopieren Sie %s hinein, starten Sie Quorvane einmal mit -datadir=&lt;das neue Verzeichnis&gt;%s und danach normal mit dem neuen Verzeichnis.</translation>
    </message>
    <message>
        <source>Warning: a block the wallet followed off the main chain could not be read; its spent coins may be marked wrongly. See debug.log.</source>
        <translation>Warnung: Ein Block, dem die Wallet abseits der Hauptkette gefolgt war, konnte nicht gelesen werden; ausgegebene Coins sind möglicherweise falsch markiert. Siehe debug.log.</translation>
    </message>
    <message>
        <source>Cannot follow the symbolic links of the wallet file %s.</source>
        <translation>Den symbolischen Verknüpfungen der Wallet-Datei %s kann nicht gefolgt werden.</translation>
    </message>
    <message>
        <source> (%s leads to it)</source>
        <translation> (%s führt zu ihr)</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on the wallet file %s%s: another process uses it. Quorvane is probably already running with this wallet.</source>
        <translation>Die Wallet-Datei %s%s kann nicht gesperrt werden: ein anderer Prozess verwendet sie. Quorvane läuft wahrscheinlich bereits mit dieser Wallet.</translation>
    </message>
    <message>
        <source>Restore the wallet file from a backup.</source>
        <translation>Stellen Sie die Wallet-Datei aus einer Sicherung wieder her.</translation>
    </message>
    <message>
        <source>Restore the wallet file from a backup, or start once with -salvagewallet to recover the keys it still holds (the damaged file is kept beside it).</source>
        <translation>Stellen Sie die Wallet-Datei aus einer Sicherung wieder her, oder starten Sie einmal mit -salvagewallet, um die Schlüssel zu retten, die sie noch enthält (die beschädigte Datei wird daneben aufbewahrt).</translation>
    </message>
    <message>
        <source>the disk is full: free space on it</source>
        <translation>die Festplatte ist voll: geben Sie Speicherplatz darauf frei</translation>
    </message>
    <message>
        <source>the disk quota is used up: free space or raise the quota</source>
        <translation>das Festplattenkontingent ist aufgebraucht: geben Sie Speicherplatz frei oder erhöhen Sie das Kontingent</translation>
    </message>
    <message>
        <source>writing is not permitted: give the user that runs Quorvane write access to it</source>
        <translation>Schreiben ist nicht erlaubt: geben Sie dem Benutzer, der Quorvane ausführt, Schreibrechte darauf</translation>
    </message>
    <message>
        <source>the file system is read-only: make it writable</source>
        <translation>das Dateisystem ist schreibgeschützt: machen Sie es beschreibbar</translation>
    </message>
    <message>
        <source>Cannot open the database environment in %s (%s), as %s, then start again. Remove no file: the database logs in %s may hold changes that are not yet in %s.</source>
        <translation>Die Datenbankumgebung in %s kann nicht geöffnet werden (%s), denn %s, und starten Sie dann erneut. Entfernen Sie keine Datei: die Datenbankprotokolle in %s können Änderungen enthalten, die noch nicht in %s sind.</translation>
    </message>
    <message>
        <source>Removing the database logs in %s loses the changes they hold that are not yet in %s (keys, payments): keep the backup until the wallet shows all of them.</source>
        <translation>Wer die Datenbankprotokolle in %s entfernt, verliert die Änderungen darin, die noch nicht in %s sind (Schlüssel, Zahlungen): bewahren Sie die Sicherung auf, bis die Wallet sie alle zeigt.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: %s</source>
        <translation>Fehler beim Laden von wallet.dat: %s</translation>
    </message>
    <message>
        <source>Warning: The wallet could not record the changes of %u of its transactions (%s). It keeps them in memory and writes them once the disk takes writes again; free disk space, then restart: the restart rescans the blocks they came from.</source>
        <translation>Warnung: Die Wallet konnte die Änderungen von %u ihrer Transaktionen nicht speichern (%s). Sie behält sie im Speicher und schreibt sie, sobald die Festplatte wieder Schreibvorgänge annimmt; geben Sie Speicherplatz frei und starten Sie dann neu: der Neustart durchsucht die Blöcke, aus denen sie stammen, erneut.</translation>
    </message>
    <message>
        <source>%s cannot be opened for writing (%s): give the user that runs Quorvane write access to it, or put it where it can be written.</source>
        <translation>%s kann nicht zum Schreiben geöffnet werden (%s): geben Sie dem Benutzer, der Quorvane ausführt, Schreibrechte darauf, oder legen Sie sie dorthin, wo sie geschrieben werden kann.</translation>
        <source>Error: The payment needs too many inputs; send a smaller amount or consolidate your coins first.</source>
        <translation>Fehler: Für die Zahlung werden zu viele Eingänge benötigt; senden Sie einen kleineren Betrag oder fassen Sie Ihre Coins zuerst zusammen.</translation>
    </message>
</context>
</TS>
