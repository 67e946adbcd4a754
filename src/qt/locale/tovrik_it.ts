<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvane® Qt Wallet</source>
        <translation>Informazioni su Quorvane® Qt Wallet</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quorvane® Core - Wallet&lt;/b&gt; version</source>
        <translation>&lt;b&gt;Quorvane® Core - Wallet&lt;/b&gt; versione</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright © 2014-2025 The Quorvane developers&lt;/p&gt;
&lt;p&gt;Quorvane® and the Quorvane logo are trademarks of the Quorvane developers.&lt;/p&gt;
&lt;p&gt;For help and support visit &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;color:#4fd998; text-decoration:underline;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;
&lt;p&gt;This is experimental software.&lt;/p&gt;
&lt;p&gt;Distributed under the MIT software license, see the accompanying file COPYING or https://opensource.org/licenses/MIT.&lt;/p&gt;
&lt;p&gt;This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit (https://www.openssl.org/), the secp256k1 library of elliptic-curve cryptography and the miniupnpc library of UPnP port mapping written by Thomas Bernard.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright © 2014-2025 Gli sviluppatori di Quorvane&lt;/p&gt;
&lt;p&gt;Quorvane® e il logo Quorvane sono marchi degli sviluppatori di Quorvane.&lt;/p&gt;
&lt;p&gt;Per aiuto e assistenza visita &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;color:#4fd998; text-decoration:underline;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;
&lt;p&gt;Questo è software sperimentale.&lt;/p&gt;
&lt;p&gt;Distribuito con licenza software MIT, vedi il file allegato COPYING oppure https://opensource.org/licenses/MIT.&lt;/p&gt;
&lt;p&gt;Questo prodotto include software sviluppato dal Progetto OpenSSL per l&apos;uso nell&apos;OpenSSL Toolkit (https://www.openssl.org/), la libreria di crittografia a curve ellittiche secp256k1 e la libreria di mappatura delle porte UPnP miniupnpc scritta da Thomas Bernard.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Copia &amp;etichetta</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Rubrica</translation>
    </message>
    <message>
        <source>These are your Quorvane addresses for receiving. You may want to give a different one to each sender or source so you can keep track of how and from whom you received each transaction. You can visit </source>
        <translation>Questi sono i tuoi indirizzi Quorvane per ricevere pagamenti. Puoi darne uno diverso a ogni mittente o fonte, così da sapere come e da chi hai ricevuto ciascuna transazione. Puoi visitare </translation>
    </message>
    <message>
        <source> to gain familiarity with receiving Quorvane.</source>
        <translation> per prendere familiarità con la ricezione di Quorvane.</translation>
    </message>
    <message>
        <source>Double-click to edit Quorvane account address or label</source>
        <translation>Fai doppio clic per modificare l&apos;indirizzo Quorvane o l&apos;etichetta</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Nuovo indirizzo</translation>
    </message>
    <message>
        <source>Create a new Quorvane account address</source>
        <translation>Crea un nuovo indirizzo Quorvane</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Copia indirizzo</translation>
    </message>
    <message>
        <source>Copy the currently selected Quorvane account address to the system clipboard</source>
        <translation>Copia negli appunti l&apos;indirizzo Quorvane selezionato</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Mostra codice &amp;QR</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>&amp;Firma messaggio</translation>
    </message>
    <message>
        <source>Sign a message to prove you own an Quorvane account address</source>
        <translation>Firma un messaggio per dimostrare di possedere un indirizzo Quorvane</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Verifica messaggio</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified Quorvane account address</source>
        <translation>Verifica un messaggio per assicurarti che sia stato firmato con un determinato indirizzo Quorvane</translation>
    </message>
    <message>
        <source>&amp;Stake For Charity</source>
        <translation>&amp;Stake in beneficenza</translation>
    </message>
    <message>
        <source>Stake for charity</source>
        <translation>Stake in beneficenza</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;limina</translation>
    </message>
    <message>
        <source>Delete the currently selected Quorvane account address from the list</source>
        <translation>Elimina dall&apos;elenco l&apos;indirizzo Quorvane selezionato</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Esporta la rubrica</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>File con valori separati da virgole (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Errore durante l&apos;esportazione</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Impossibile scrivere nel file %1.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(nessuna etichetta)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Finestra della password</translation>
    </message>
    <message>
        <source>Enter your Quorvane password :</source>
        <translation>Inserisci la tua password Quorvane:</translation>
    </message>
    <message>
        <source>New Quorvane password :</source>
        <translation>Nuova password Quorvane:</translation>
    </message>
    <message>
        <source>Repeat new Quorvane password :</source>
        <translation>Ripeti la nuova password Quorvane:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Serves to disable sending Quorvane if your OS account is compromised.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Serve a impedire l&apos;invio di Quorvane se il tuo account del sistema operativo è compromesso.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlock for staking only (not sending).</source>
        <translation>Sblocca solo per lo staking (non per l&apos;invio).</translation>
    </message>
    <message>
        <source>Enter the new password for your Quorvane.&lt;br/&gt;Please use a password of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Inserisci la nuova password del tuo portafoglio.&lt;br/&gt;Usa una password di &lt;b&gt;10 o più caratteri casuali&lt;/b&gt; oppure di &lt;b&gt;otto o più parole&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt your Quorvane</source>
        <translation>Cifra il tuo portafoglio</translation>
    </message>
    <message>
        <source>This operation needs your password to unlock your Quorvane.</source>
        <translation>Questa operazione richiede la tua password per sbloccare il portafoglio.</translation>
    </message>
    <message>
        <source>Unlock your Quorvane</source>
        <translation>Sblocca il tuo portafoglio</translation>
    </message>
    <message>
        <source>Change your Quorvane password</source>
        <translation>Cambia la password del portafoglio</translation>
    </message>
    <message>
        <source>Enter the old and new password for your Quorvane.</source>
        <translation>Inserisci la vecchia e la nuova password del tuo portafoglio.</translation>
    </message>
    <message>
        <source>Confirm Quorvane encryption</source>
        <translation>Conferma la cifratura del portafoglio</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your Quorvane and lose your password, you will &lt;b&gt;LOSE ALL OF YOUR QUORVANE&lt;/b&gt;!</source>
        <translation>Attenzione: se cifri il portafoglio e perdi la password, &lt;b&gt;PERDERAI TUTTI I TUOI QUORVANE&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your Quorvane?</source>
        <translation>Vuoi davvero cifrare il tuo portafoglio?</translation>
    </message>
    <message>
        <source>Quorvane encryption failed</source>
        <translation>Cifratura del portafoglio non riuscita</translation>
    </message>
    <message>
        <source>The supplied passwords do not match.</source>
        <translation>Le password inserite non corrispondono.</translation>
    </message>
    <message>
        <source>Quorvane encrypted</source>
        <translation>Portafoglio cifrato</translation>
    </message>
    <message>
        <source>Quorvane will close now to finish the encryption process. Remember that encrypting your Quorvane cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>Quorvane verrà chiuso per completare la cifratura. Ricorda che cifrare il portafoglio non protegge del tutto le tue monete dal furto da parte di malware che infetti il computer.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet.dat file should be replaced with the newly generated, encrypted wallet.dat file. </source>
        <translation>IMPORTANTE: tutti i backup precedenti del file wallet.dat vanno sostituiti con il nuovo file wallet.dat cifrato. </translation>
    </message>
    <message>
        <source>Quorvane encryption failed due to an internal error. Your wallet.dat was not encrypted.</source>
        <translation>La cifratura del portafoglio non è riuscita a causa di un errore interno. Il tuo wallet.dat non è stato cifrato.</translation>
    </message>
    <message>
        <source>Quorvane unlock failed</source>
        <translation>Sblocco del portafoglio non riuscito</translation>
    </message>
    <message>
        <source>The password entered for your Quorvane decryption was incorrect.</source>
        <translation>La password inserita per decifrare il portafoglio non è corretta.</translation>
    </message>
    <message>
        <source>Quorvane password was successfully changed.</source>
        <translation>La password del portafoglio è stata cambiata.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Attenzione: il tasto Bloc Maiusc è attivo!</translation>
    </message>
    <message>
        <source>These older copies of the wallet in the data directory still hold its keys unencrypted: %1.</source>
        <translation>Queste copie precedenti del portafoglio nella cartella dati contengono ancora le sue chiavi non cifrate: %1.</translation>
    </message>
    <message>
        <source>The wallet file could not be written (%1), as when the disk is full. The password is not changed: the old one stays in force. Free disk space, then try again.</source>
        <translation>Impossibile scrivere il file del portafoglio (%1), come quando il disco è pieno. La password non è cambiata: resta valida quella vecchia. Liberate spazio su disco, poi riprovate.</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>QLabel { color: #266C3F; }
</source>
        <translation>QLabel { color: #266C3F; }
</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Vai al blocco</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Altezza del blocco:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Hash del blocco:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Radice Merkle del blocco:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>nNonce del blocco:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>nBits del blocco:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Marca temporale del blocco:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Difficoltà del blocco:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Block Hashrate:</source>
        <translation>Hashrate del blocco:</translation>
    </message>
    <message>
        <source>0000 KH/s</source>
        <translation>0000 KH/s</translation>
    </message>
    <message>
        <source>TX Information</source>
        <translation>Informazioni sulla transazione</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>ID transazione:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Valore in uscita:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Commissioni:</translation>
    </message>
    <message>
        <source>For more detailed information,&lt;br /&gt;please visit &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#000000;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;</source>
        <translation>Per informazioni più dettagliate,&lt;br /&gt;visita &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#000000;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No such transaction</source>
        <translation>Transazione inesistente</translation>
    </message>
    <message>
        <source>Not a transaction ID</source>
        <translation>Non è un ID di transazione</translation>
    </message>
    <message>
        <source>Unknown: an input&apos;s transaction is not found</source>
        <translation>Sconosciuto: la transazione di un input non è stata trovata</translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Avviso di rete</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Controllo monete</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Quantità:</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Byte:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Importo:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorità:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Commissione:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Output basso:</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Dopo la commissione:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Resto:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>(De)seleziona tutto</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Modalità albero</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Modalità elenco</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Conferme</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confermato</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copia indirizzo</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Copia etichetta</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copia importo</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Copia ID transazione</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Copia quantità</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Copia commissione</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Copia importo dopo la commissione</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Copia byte</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Copia priorità</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Copia output basso</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Copia resto</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>massima</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>medio-alta</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>media</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>medio-bassa</translation>
    </message>
    <message>
        <source>low</source>
        <translation>bassa</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>minima</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Questa etichetta diventa rossa se la dimensione della transazione supera i 10000 byte.

 Significa che è richiesta una commissione di almeno %1 per kB.

 Può variare di +/- 1 byte per input.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Le transazioni con priorità più alta entrano più facilmente in un blocco.

Questa etichetta diventa rossa se la priorità è inferiore a &quot;media&quot;.

 Significa che è richiesta una commissione di almeno %1 per kB.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Questa etichetta diventa rossa se un destinatario riceve un importo inferiore a %1.

 Significa che è richiesta una commissione di almeno %2. 

 Gli importi inferiori a 0,546 volte la commissione minima di inoltro sono mostrati come POLVERE.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Questa etichetta diventa rossa se il resto è inferiore a %1.

 Significa che è richiesta una commissione di almeno %2.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(nessuna etichetta)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(resto)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>resto da %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>New receiving address</source>
        <translation>Nuovo indirizzo di ricezione</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Nuovo indirizzo di invio</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Modifica indirizzo di ricezione</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Modifica indirizzo di invio</translation>
    </message>
    <message>
        <source>Edit Address</source>
        <translation>Modifica indirizzo</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Etichetta</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>L&apos;etichetta associata a questa voce della rubrica</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Indirizzo</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>L&apos;indirizzo associato a questa voce della rubrica. Può essere modificato solo per gli indirizzi di invio.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid Quorvane address.</source>
        <translation>L&apos;indirizzo inserito &quot;%1&quot; non è un indirizzo Quorvane valido.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>L&apos;indirizzo inserito &quot;%1&quot; è già presente nella rubrica.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Impossibile sbloccare il portafoglio.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Generazione di una nuova chiave non riuscita.</translation>
    </message>
</context>
<context>
    <name>GUIUtil::HelpMessageBox</name>
    <message>
        <source>version</source>
        <translation>versione</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>opzioni della riga di comando</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Opzioni dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Avvia ridotto a icona</translation>
    </message>
    <message>
        <source>Quorvane-Qt</source>
        <translation>Quorvane-Qt</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Imposta la lingua, ad esempio &quot;de_DE&quot; (predefinito: impostazioni locali di sistema)</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Mostra la schermata iniziale all&apos;avvio (predefinito: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>Pri&amp;ncipale</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 0.0001 recommended.</source>
        <translation>Commissione facoltativa per kB che velocizza l&apos;elaborazione delle tue transazioni. La maggior parte è di 1 kB. Consigliata: 0,0001.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Paga la &amp;commissione</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>L&apos;importo riservato non partecipa allo staking ed è quindi spendibile in qualsiasi momento.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Riserva</translation>
    </message>
    <message>
        <source>Automatically start Quorvane after logging in to the system.</source>
        <translation>Avvia Quorvane automaticamente dopo l&apos;accesso al sistema.</translation>
    </message>
    <message>
        <source>&amp;Start Quorvane on system login</source>
        <translation>Avvia &amp;Quorvane all&apos;accesso al sistema</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Scollega i database dei blocchi e degli indirizzi alla chiusura. Così possono essere spostati in un&apos;altra cartella dati, ma la chiusura è più lenta. Il portafoglio viene sempre scollegato.</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Rete</translation>
    </message>
    <message>
        <source>Automatically open the Quorvane client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Apri automaticamente la porta del client Quorvane sul router. Funziona solo se il router supporta UPnP ed è attivato.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Mappa la porta tramite &amp;UPnP</translation>
    </message>
    <message>
        <source>Connect to the Quorvane network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Connettiti alla rete Quorvane tramite un proxy SOCKS (ad es. per connetterti tramite Tor).</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>&amp;IP del proxy:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>Indirizzo IP del proxy (ad es. 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>Por&amp;ta:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Porta del proxy (ad es. 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>&amp;Versione SOCKS:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>Versione SOCKS del proxy (ad es. 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Finestra</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Mostra solo un&apos;icona nell&apos;area di notifica dopo aver ridotto a icona la finestra.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>&amp;Riduci nell&apos;area di notifica invece che nella barra delle applicazioni</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Riduci a icona invece di uscire dall&apos;applicazione quando la finestra viene chiusa. Con questa opzione attiva, l&apos;applicazione si chiude solo scegliendo Esci dal menu.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>R&amp;iduci a icona alla chiusura</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>Visuali&amp;zzazione</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>&amp;Lingua dell&apos;interfaccia:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting Quorvane.</source>
        <translation>Qui puoi impostare la lingua dell&apos;interfaccia. L&apos;impostazione avrà effetto dopo il riavvio di Quorvane.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>&amp;Unità in cui mostrare gli importi:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Scegli la suddivisione predefinita mostrata nell&apos;interfaccia e durante l&apos;invio di monete.</translation>
    </message>
    <message>
        <source>Whether to show Quorvane addresses in the transaction list or not.</source>
        <translation>Indica se mostrare o meno gli indirizzi Quorvane nell&apos;elenco delle transazioni.</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Indica se mostrare o meno le funzioni di controllo monete.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;pplica</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predefinito</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting Quorvane.</source>
        <translation>L&apos;impostazione avrà effetto dopo il riavvio di Quorvane.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>L&apos;indirizzo del proxy inserito non è valido.</translation>
    </message>
    <message>
        <source>The supplied proxy port is invalid.</source>
        <translation>La porta del proxy inserita non è valida.</translation>
    </message>
    <message>
        <source>English</source>
        <comment>the name of this translation&apos;s language, written in that language</comment>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>De&amp;tach databases at shutdown</source>
        <translation>&amp;Scollega i database alla chiusura</translation>
    </message>
    <message>
        <source>Connect &amp;through SOCKS proxy:</source>
        <translation>&amp;Connetti tramite proxy SOCKS:</translation>
    </message>
    <message>
        <source>Display addresses in &amp;transaction list</source>
        <translation>&amp;Mostra gli indirizzi nell&apos;elenco delle transazioni</translation>
    </message>
    <message>
        <source>Display coin control &amp;features (experts only!)</source>
        <translation>Mostra le funzioni di &amp;controllo monete (solo per esperti!)</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>out of sync</source>
        <translation>non sincronizzato</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Quorvane Balance&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Il tuo saldo Quorvane&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The displayed information may be out of date.&lt;br /&gt; Your software automatically synchronizes with the Quorvane network,&lt;br /&gt; but this process has not completed yet. Please be patient while it does.</source>
        <translation>Le informazioni mostrate potrebbero non essere aggiornate.&lt;br /&gt; Il software si sincronizza automaticamente con la rete Quorvane,&lt;br /&gt; ma l&apos;operazione non è ancora terminata. Attendi con pazienza.</translation>
    </message>
    <message>
        <source>Your current spendable Quorvane balance</source>
        <translation>Il tuo saldo Quorvane spendibile attuale</translation>
    </message>
    <message>
        <source>Total of Quorvane that are presently locked earning network rewards 
 and do not yet count toward your spendable balance</source>
        <translation>Totale dei Quorvane attualmente vincolati per ottenere ricompense di rete 
 che non contano ancora nel saldo spendibile</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured 
 and do not count towards your spendable balance</source>
        <translation>Saldo minato non ancora maturato 
 che non conta nel saldo spendibile</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed 
 and do not yet count toward the spendable balance</source>
        <translation>Totale delle transazioni ancora da confermare 
 che non contano ancora nel saldo spendibile</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Immaturo:</translation>
    </message>
    <message>
        <source>Your current total Quorvane balance</source>
        <translation>Il tuo saldo Quorvane totale attuale</translation>
    </message>
    <message>
        <source>Spendable:</source>
        <translation>Spendibile:</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>Stake:</translation>
    </message>
    <message>
        <source>Unconfirmed:</source>
        <translation>Non confermato:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed  
 and do not yet count toward the spendable balance</source>
        <translation>Totale delle transazioni ancora da confermare  
 che non contano ancora nel saldo spendibile</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Recent Transactions&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Le tue transazioni recenti&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The displayed information may be out of date.&lt;br /&gt;Your software automatically synchronizes with the Quorvane network after a connection is established,&lt;br /&gt; but this process has not completed yet. Please be patient while it does.</source>
        <translation>Le informazioni mostrate potrebbero non essere aggiornate.&lt;br /&gt;Il software si sincronizza automaticamente con la rete Quorvane una volta stabilita la connessione,&lt;br /&gt; ma l&apos;operazione non è ancora terminata. Attendi con pazienza.</translation>
    </message>
    <message>
        <source>Quorvane not encrypted</source>
        <translation>Portafoglio non cifrato</translation>
    </message>
    <message>
        <source>Click &apos;Settings&apos; then &apos;Encrypt your Quorvane&apos; in the menu bar to encrypt.</source>
        <translation>Fai clic su &quot;Impostazioni&quot; e poi su &quot;Cifra il portafoglio&quot; nella barra dei menu per cifrarlo.</translation>
    </message>
    <message>
        <source>Unlock your Quorvane</source>
        <translation>Sblocca il tuo portafoglio</translation>
    </message>
    <message>
        <source>Unlock and send transactions will automatically be signed without again prompting for your password until locked or closed. &lt;br /&gt;You will be mining to earn network rewards if you have any mature balance. &lt;br /&gt;Automatic donation of network rewards will be possible, if enabled under &apos;Charity&apos;.</source>
        <translation>Dopo lo sblocco, le transazioni inviate verranno firmate automaticamente senza richiedere di nuovo la password fino al blocco o alla chiusura. &lt;br /&gt;Otterrai ricompense di rete se hai un saldo maturo. &lt;br /&gt;La donazione automatica delle ricompense di rete sarà possibile se attivata in &quot;Beneficenza&quot;.</translation>
    </message>
    <message>
        <source>Unlock and send transactions will automatically be signed without again prompting for your password until locked or closed. &lt;br /&gt;You will be mining to earn network rewards if you have any mature balance. &lt;br /&gt;Brevalune donations of network rewards will be possible, if enabled under &apos;Charity.&apos;</source>
        <translation>Dopo lo sblocco, le transazioni inviate verranno firmate automaticamente senza richiedere di nuovo la password fino al blocco o alla chiusura. &lt;br /&gt;Otterrai ricompense di rete se hai un saldo maturo. &lt;br /&gt;Le donazioni Brevalune delle ricompense di rete saranno possibili se attivate in &quot;Beneficenza&quot;.</translation>
    </message>
    <message>
        <source>Lock your Quorvane</source>
        <translation>Blocca il portafoglio</translation>
    </message>
    <message>
        <source>Lock and send transactions will prompt you for your passowrd. &lt;br /&gt;You will not earn network rewards while locked and can not automatically donate them.</source>
        <translation>Dopo il blocco, l&apos;invio di transazioni richiederà la password. &lt;br /&gt;Mentre il portafoglio è bloccato non otterrai ricompense di rete e non potrai donarle automaticamente.</translation>
    </message>
    <message>
        <source>Lock and send transactions will prompt you for your passowrd. &lt;br /&gt;You will not earn network rewards while locked and can not automatically donate them with Brevalune.</source>
        <translation>Dopo il blocco, l&apos;invio di transazioni richiederà la password. &lt;br /&gt;Mentre il portafoglio è bloccato non otterrai ricompense di rete e non potrai donarle automaticamente con Brevalune.</translation>
    </message>
    <message>
        <source>Please wait and allow more peers to connect</source>
        <translation>Attendi che si connettano altri peer</translation>
    </message>
    <message>
        <source>Please wait and allow a stronger connection to the Quorvane network.</source>
        <translation>Attendi una connessione più stabile alla rete Quorvane.</translation>
    </message>
    <message>
        <source>Please wait and allow full sync</source>
        <translation>Attendi la sincronizzazione completa</translation>
    </message>
    <message>
        <source>Full network synchronization can take a long time. &lt;br /&gt;Please allow this software to run as often as possible and finish the process.</source>
        <translation>La sincronizzazione completa con la rete può richiedere molto tempo. &lt;br /&gt;Lascia in esecuzione questo software il più spesso possibile per completare l&apos;operazione.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>not an https address: %1</source>
        <translation>non è un indirizzo https: %1</translation>
    </message>
    <message>
        <source>no reply within %1 seconds</source>
        <translation>nessuna risposta entro %1 secondi</translation>
    </message>
    <message>
        <source>reply larger than %1 bytes</source>
        <translation>risposta più grande di %1 byte</translation>
    </message>
</context>
<context>
    <name>RPCConsole</name>
    <message>
        <source>Quorvane - Debug window</source>
        <translation>Quorvane - Finestra di debug</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Quorvane Core Wallet</source>
        <translation>Quorvane Core Wallet</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nome del client</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Versione del client</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Versione di OpenSSL in uso</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Data di compilazione</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Ora di avvio</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Numero di connessioni</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>Su testnet</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Blockchain</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Numero attuale di blocchi</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Totale stimato dei blocchi</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Ora dell&apos;ultimo blocco</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>File di log di debug</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Open the Quorvane debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Apri il file di log di debug di Quorvane dalla cartella dati attuale. Per file di log grandi può richiedere alcuni secondi.</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Opzioni della riga di comando</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostra</translation>
    </message>
    <message>
        <source>Show the Quorvane-Qt help message to get a list with possible Quorvane command-line options.</source>
        <translation>Mostra la guida di Quorvane-Qt con l&apos;elenco delle opzioni della riga di comando di Quorvane.</translation>
    </message>
    <message>
        <source> &amp;Information </source>
        <translation> &amp;Informazioni </translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Pulisci la console</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Console</translation>
    </message>
    <message>
        <source>Welcome to the Quorvane RPC console.</source>
        <translation>Benvenuto nella console RPC di Quorvane.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Usa le frecce su e giù per scorrere la cronologia e &lt;b&gt;Ctrl-L&lt;/b&gt; per pulire lo schermo.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Digita &lt;b&gt;help&lt;/b&gt; per una panoramica dei comandi disponibili.</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Invia monete</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Funzioni di controllo monete</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Input...</translation>
    </message>
    <message>
        <source>automatically selected</source>
        <translation>selezionati automaticamente</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Fondi insufficienti!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Quantità:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Byte:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Importo:</translation>
    </message>
    <message>
        <source>0.00 QRV</source>
        <translation>0.00 QRV</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorità:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>media</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Commissione:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Output basso:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Dopo la commissione:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Resto</translation>
    </message>
    <message>
        <source>custom change address</source>
        <translation>indirizzo di resto personalizzato</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Invia a più destinatari contemporaneamente</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Aggiungi &amp;destinatario</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Rimuovi tutti i campi della transazione</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Saldo:</translation>
    </message>
    <message>
        <source>123.456 QRV</source>
        <translation>123.456 QRV</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>Conferma l&apos;invio</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>In&amp;via</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Inserisci un indirizzo Quorvane (ad es. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Copia quantità</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copia importo</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Copia commissione</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Copia importo dopo la commissione</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Copia byte</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Copia priorità</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Copia output basso</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Copia resto</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; a %2 (%3)</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Vuoi davvero inviare %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>The change goes to %1, an address this wallet does not own.</source>
        <translation>Il resto va a %1, un indirizzo che non appartiene a questo portafoglio.</translation>
    </message>
    <message>
        <source>Confirm Send Quorvane</source>
        <translation>Conferma l&apos;invio di Quorvane</translation>
    </message>
    <message>
        <source>Confirm custom change address</source>
        <translation>Conferma l&apos;indirizzo di resto personalizzato</translation>
    </message>
    <message>
        <source>The change of this payment goes to %1, which is not an address of this wallet: whoever holds its key receives it. Send the change there?</source>
        <translation>Il resto di questo pagamento va a %1, che non è un indirizzo di questo portafoglio: lo riceve chi ne possiede la chiave. Inviare il resto a quell&apos;indirizzo?</translation>
    </message>
    <message>
        <source>Send Quorvane</source>
        <translation>Invia Quorvane</translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>L&apos;importo da pagare deve essere maggiore di 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>L&apos;indirizzo del destinatario non è valido, ricontrollalo.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>L&apos;importo supera il tuo saldo.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>Il totale supera il tuo saldo se si include la commissione di transazione di %1.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Indirizzo duplicato: è possibile inviare a ciascun indirizzo una sola volta per operazione di invio.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Errore: creazione della transazione non riuscita.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Errore: la transazione è stata rifiutata. Può succedere se alcune monete del portafoglio sono già state spese, ad esempio se hai usato una copia di wallet.dat e le monete sono state spese nella copia ma non segnate come spese qui.</translation>
    </message>
    <message>
        <source>WARNING: Invalid Quorvane address</source>
        <translation>ATTENZIONE: indirizzo Quorvane non valido</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(nessuna etichetta)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>ATTENZIONE: indirizzo di resto sconosciuto</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>&amp;Cancella tutto</translation>
    </message>
    <message>
        <source>Error: The payment needs too many inputs; send a smaller amount or consolidate your coins first.</source>
        <translation>Errore: il pagamento richiede troppi input; invia un importo minore o consolida prima le tue monete.</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pay To:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Paga a:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The Quorvane address to send the payment to  (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>L&apos;indirizzo Quorvane a cui inviare il pagamento  (ad es. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Scegli un indirizzo dalla rubrica</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Incolla l&apos;indirizzo dagli appunti</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Rimuovi questo destinatario</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Label:&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Etichetta:&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Inserisci un&apos;etichetta per aggiungere questo indirizzo alla rubrica</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Importo:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Inserisci un indirizzo Quorvane (ad es. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Firme - Firma / verifica un messaggio</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>&amp;Firma messaggio</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Puoi firmare messaggi con i tuoi indirizzi per dimostrare che ti appartengono. Fai attenzione a non firmare nulla di vago: gli attacchi di phishing potrebbero cercare di indurti a cedere loro la tua identità. Firma solo dichiarazioni completamente dettagliate con cui sei d&apos;accordo.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>L&apos;indirizzo con cui firmare il messaggio (ad es. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Scegli un indirizzo dalla rubrica</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Incolla l&apos;indirizzo dagli appunti</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Inserisci qui il messaggio che vuoi firmare</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Copia negli appunti la firma attuale</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this Quorvane address</source>
        <translation>Firma il messaggio per dimostrare di possedere questo indirizzo Quorvane</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Reimposta tutti i campi di firma</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Verifica messaggio</translation>
    </message>
    <message>
        <source>Enter the signing Quorvane address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Inserisci qui sotto l&apos;indirizzo Quorvane firmatario, il messaggio (copiando esattamente a capo, spazi, tabulazioni, ecc.) e la firma per verificare il messaggio. Fai attenzione a non leggere nella firma più di quanto contenga il messaggio firmato, per evitare di essere ingannato da un attacco man-in-the-middle.</translation>
    </message>
    <message>
        <source>The account address the message was signed with (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>L&apos;indirizzo con cui è stato firmato il messaggio (ad es. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified Quorvane account address</source>
        <translation>Verifica il messaggio per assicurarti che sia stato firmato con l&apos;indirizzo Quorvane indicato</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Reimposta tutti i campi di verifica</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Inserisci un indirizzo Quorvane (ad es. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Fai clic su &quot;Firma messaggio&quot; per generare la firma</translation>
    </message>
    <message>
        <source>Enter Quorvane signature</source>
        <translation>Inserisci la firma Quorvane</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>L&apos;indirizzo inserito non è valido.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>L&apos;indirizzo inserito non corrisponde a nessuna chiave.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Controlla l&apos;indirizzo e riprova.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Lo sblocco del portafoglio è stato annullato.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>La chiave privata dell&apos;indirizzo inserito non è disponibile.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Firma del messaggio non riuscita.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Messaggio firmato.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>Impossibile decodificare la firma.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Controlla la firma e riprova.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>La firma non corrisponde al digest del messaggio.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Verifica del messaggio non riuscita.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Messaggio verificato.</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Firma &amp;messaggio</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>&amp;Cancella tutto</translation>
    </message>
    <message>
        <source>Verify &amp;Message</source>
        <translation>Verifica &amp;messaggio</translation>
    </message>
</context>
<context>
    <name>StakeForCharityDialog</name>
    <message>
        <source>Stake For Charity</source>
        <translation>Stake in beneficenza</translation>
    </message>
    <message>
        <source>Percentage of your network rewards (stake rewards) to send</source>
        <translation>Percentuale delle tue ricompense di rete (ricompense di stake) da inviare</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span&gt;Percentage to give:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span&gt;Percentuale da donare:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Minimum amount to send</source>
        <translation>Importo minimo da inviare</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Minimum Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Importo minimo:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum amount to send</source>
        <translation>Importo massimo da inviare</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Maximum Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Importo massimo:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter whole numbers 1 - 100</source>
        <translation>Inserisci numeri interi da 1 a 100</translation>
    </message>
    <message>
        <source>Account address to send percentage of network rewards to</source>
        <translation>Indirizzo a cui inviare una percentuale delle ricompense di rete</translation>
    </message>
    <message>
        <source>                                    Charity Select:</source>
        <translation>                                    Scelta dell&apos;ente:</translation>
    </message>
    <message>
        <source>Select an Quorvane Orvalith™ or select &apos;Manual Address Entry&apos; to enter any Quorvane address.</source>
        <translation>Scegli un Quorvane Orvalith™ oppure &quot;Indirizzo manuale&quot; per inserire un qualsiasi indirizzo Quorvane.</translation>
    </message>
    <message>
        <source>Manual Address Entry</source>
        <translation>Indirizzo manuale</translation>
    </message>
    <message>
        <source>Quorvane Foundation</source>
        <translation>Quorvane Foundation</translation>
    </message>
    <message>
        <source>Click to download the current Quorvane Orvaliths™ </source>
        <translation>Fai clic per scaricare gli attuali Quorvane Orvaliths™ </translation>
    </message>
    <message>
        <source>Refresh Charities</source>
        <translation>Aggiorna gli enti</translation>
    </message>
    <message>
        <source>                                    Charity Address:</source>
        <translation>                                    Indirizzo dell&apos;ente:</translation>
    </message>
    <message>
        <source>Quorvane address to send percentage of network rewards to after maturity.</source>
        <translation>Indirizzo Quorvane a cui inviare una percentuale delle ricompense di rete dopo la maturazione.</translation>
    </message>
    <message>
        <source>Enter account address to send to</source>
        <translation>Inserisci l&apos;indirizzo di destinazione</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Scegli un indirizzo dalla rubrica</translation>
    </message>
    <message>
        <source>Copy the current Quorvane address to the system clipboard</source>
        <translation>Copia negli appunti l&apos;indirizzo Quorvane attuale</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>The amount left over returned to you (expert only, safe to ignore)</source>
        <translation>L&apos;importo rimanente che ti viene restituito (solo per esperti, si può ignorare)</translation>
    </message>
    <message>
        <source>                                    Change Address:</source>
        <translation>                                    Indirizzo di resto:</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Save any changes and enable Quorvane Brevalune™ &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Salva le modifiche e attiva Quorvane Brevalune™ &lt;/span&gt;</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Disable Quorvane Brevalune™ &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Disattiva Quorvane Brevalune™ &lt;/span&gt;</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Quorvane Brevalune™ allows you to automatically send up to 100% of your network rewards to another Quorvane address after it matures. Note that you pay the transaction fee (min .0001 QRV) in addition to the percentage. </source>
        <translation>Quorvane Brevalune™ ti permette di inviare automaticamente fino al 100% delle tue ricompense di rete a un altro indirizzo Quorvane dopo la maturazione. Nota che paghi la commissione di transazione (min. 0,0001 QRV) oltre alla percentuale. </translation>
    </message>
    <message>
        <source>Learn more at </source>
        <translation>Scopri di più su </translation>
    </message>
    <message>
        <source> % </source>
        <translation> % </translation>
    </message>
    <message>
        <source>Enter Quorvane Address</source>
        <translation>Inserisci un indirizzo Quorvane</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(facoltativo)</translation>
    </message>
    <message>
        <source>Thank you for giving to The Quorvane Foundation 

</source>
        <translation>Grazie per la tua donazione alla Quorvane Foundation 

</translation>
    </message>
    <message>
        <source>You are sending to manually entered address: </source>
        <translation>Stai inviando a un indirizzo inserito manualmente: </translation>
    </message>
    <message>
        <source>The entered address:&lt;br /&gt; </source>
        <translation>L&apos;indirizzo inserito:&lt;br /&gt; </translation>
    </message>
    <message>
        <source> is invalid. &lt;br /&gt;Please check the address and try again &lt;br /&gt;or select from the drop-down menu.</source>
        <translation> non è valido. &lt;br /&gt;Controlla l&apos;indirizzo e riprova &lt;br /&gt;oppure scegline uno dal menu a tendina.</translation>
    </message>
    <message>
        <source>The entered address: &lt;br /&gt; </source>
        <translation>L&apos;indirizzo inserito: &lt;br /&gt; </translation>
    </message>
    <message>
        <source> &lt;br /&gt;is your own. &lt;br /&gt;Please check the address and try again &lt;br /&gt;or select from the drop-down menu.</source>
        <translation> &lt;br /&gt;è tuo. &lt;br /&gt;Controlla l&apos;indirizzo e riprova &lt;br /&gt;oppure scegline uno dal menu a tendina.</translation>
    </message>
    <message>
        <source>Please enter whole numbers, 1 through 100, for percentage</source>
        <translation>Inserisci numeri interi, da 1 a 100, per la percentuale</translation>
    </message>
    <message>
        <source>Min Amount is too low, please re-enter.</source>
        <translation>L&apos;importo minimo è troppo basso, reinseriscilo.</translation>
    </message>
    <message>
        <source>Max Amount is too high, please re-enter.</source>
        <translation>L&apos;importo massimo è troppo alto, reinseriscilo.</translation>
    </message>
    <message>
        <source>Min Amount is not a number, please re-enter.</source>
        <translation>L&apos;importo minimo non è un numero, reinseriscilo.</translation>
    </message>
    <message>
        <source>Min Amount is too high, please re-enter.</source>
        <translation>L&apos;importo minimo è troppo alto, reinseriscilo.</translation>
    </message>
    <message>
        <source>Max Amount is not a number, please re-enter.</source>
        <translation>L&apos;importo massimo non è un numero, reinseriscilo.</translation>
    </message>
    <message>
        <source>Max Amount is too low, please re-enter.</source>
        <translation>L&apos;importo massimo è troppo basso, reinseriscilo.</translation>
    </message>
    <message>
        <source>Min Amount more than Max Amount, please re-enter.</source>
        <translation>L&apos;importo minimo supera quello massimo, reinseriscili.</translation>
    </message>
    <message>
        <source>Confirm stake for charity</source>
        <translation>Conferma lo stake in beneficenza</translation>
    </message>
    <message>
        <source>Send %1% of every stake reward to this address?

%2</source>
        <translation>Inviare il %1% di ogni ricompensa di stake a questo indirizzo?

%2</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>The settings could not be saved in the wallet file.</source>
        <translation>Impossibile salvare le impostazioni nel file del portafoglio.</translation>
    </message>
    <message>
        <source>Quorvane Brevalune is now off and saved off.</source>
        <translation>Quorvane Brevalune ora è disattivato e salvato come tale.</translation>
    </message>
    <message>
        <source>Quorvane Brevalune is now off, but the wallet file could not be written.</source>
        <translation>Quorvane Brevalune ora è disattivato, ma non è stato possibile scrivere il file del portafoglio.</translation>
    </message>
    <message>
        <source>Data refreshed from </source>
        <translation>Dati aggiornati da </translation>
    </message>
    <message>
        <source>&lt;br /&gt;Select a cause you find charitable&lt;br /&gt;and click the &apos;Enable&apos; button to apply changes.</source>
        <translation>&lt;br /&gt;Scegli una causa che ritieni benefica&lt;br /&gt;e fai clic sul pulsante &quot;Attiva&quot; per applicare le modifiche.</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Click the &apos;Enable&apos; button above to save &lt;br /&gt;and start Quorvane Brevalune.</source>
        <translation>&lt;br /&gt;Fai clic sul pulsante &quot;Attiva&quot; qui sopra per salvare &lt;br /&gt;e avviare Quorvane Brevalune.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Scopri di più</translation>
    </message>
    <message>
        <source>Your donation will be used by the %1 &lt;br /&gt;under the guidance of the board and community.</source>
        <translation>La tua donazione sarà usata dalla %1 &lt;br /&gt;sotto la guida del consiglio e della comunità.</translation>
    </message>
    <message>
        <source>You can donate to any Quorvane address you wish.</source>
        <translation>Puoi donare a qualsiasi indirizzo Quorvane desideri.</translation>
    </message>
    <message>
        <source>Thank you for donating to the %1</source>
        <translation>Grazie per la tua donazione alla %1</translation>
    </message>
    <message>
        <source>You must unlock your Quorvane software &lt;br /&gt;for Quorvane Brevalune to proceed to: </source>
        <translation>Devi sbloccare il software Quorvane &lt;br /&gt;perché Quorvane Brevalune possa procedere verso: </translation>
    </message>
    <message>
        <source>Please enter the Quorvane address &lt;br /&gt;or select from the drop-down &lt;br /&gt;and then click &apos;Enable&apos;</source>
        <translation>Inserisci l&apos;indirizzo Quorvane &lt;br /&gt;oppure sceglilo dal menu a tendina &lt;br /&gt;e poi fai clic su &quot;Attiva&quot;</translation>
    </message>
    <message>
        <source>Please unlock your Quorvane software for sending (not staking only) &lt;br /&gt; for Quorvane Brevalune to proceed.</source>
        <translation>Sblocca il software Quorvane per l&apos;invio (non solo per lo staking) &lt;br /&gt; perché Quorvane Brevalune possa procedere.</translation>
    </message>
    <message>
        <source>Please unlock your Quorvane software for spending, not staking only, &lt;br /&gt;for Quorvane Brevalune to proceed.</source>
        <translation>Sblocca il software Quorvane per le spese, non solo per lo staking, &lt;br /&gt;perché Quorvane Brevalune possa procedere.</translation>
    </message>
    <message>
        <source>The entered change address:&lt;br /&gt;&quot;%1&quot; &lt;br /&gt;is invalid. &lt;br /&gt;Please check the address and try again.</source>
        <translation>L&apos;indirizzo di resto inserito:&lt;br /&gt;&quot;%1&quot; &lt;br /&gt;non è valido. &lt;br /&gt;Controlla l&apos;indirizzo e riprova.</translation>
    </message>
    <message>
        <source>The entered change address:&lt;br /&gt;&quot;%1&quot;&lt;br /&gt;is not your own. &lt;br /&gt;Please check the address and try again.</source>
        <translation>L&apos;indirizzo di resto inserito:&lt;br /&gt;&quot;%1&quot;&lt;br /&gt;non è tuo. &lt;br /&gt;Controlla l&apos;indirizzo e riprova.</translation>
    </message>
    <message>
        <source>Quorvane Brevalune enabled to:&lt;br /&gt; %1 at a rate of %2%</source>
        <translation>Quorvane Brevalune attivato verso:&lt;br /&gt; %1 con una percentuale del %2%</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Download in corso...</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Digging</source>
        <translation>Scavo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:900; color: #000000;&quot;&gt;Quorvane Network Statistics&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:900; color: #000000;&quot;&gt;Statistiche della rete Quorvane&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Block Height&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Altezza del blocco&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00000</source>
        <translation>00000</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW Block Reward&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(ended)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Ricompensa per blocco PoW&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(terminata)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW Difficulty&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(ended)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Difficoltà PoW&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(terminata)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0.0002</source>
        <translation>0.0002</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoS Difficulty&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Difficoltà PoS&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Net Hashrate&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Hashrate della rete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 MH/s</source>
        <translation>0 MH/s</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Last Block Time&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Ora dell&apos;ultimo blocco&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Connections&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Connessioni&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Current QRV Supply&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Offerta attuale di QRV&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>250</source>
        <translation>250</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Your Stake Weight&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Il tuo peso di stake&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Network Stake Weight&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Peso di stake della rete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Current Mining Phase&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Fase di mining attuale&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>POW</source>
        <translation>POW</translation>
    </message>
    <message>
        <source>Update Statistics</source>
        <translation>Aggiorna le statistiche</translation>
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
        <translation>Aggiorna le statistiche %1</translation>
    </message>
</context>
<context>
    <name>TovrikGUI</name>
    <message>
        <source>A fatal error occurred. Quorvane can no longer continue safely and will quit.</source>
        <translation>Si è verificato un errore irreversibile. Quorvane non può più continuare in sicurezza e verrà chiuso.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n secondo fa</numerusform>
            <numerusform>%n secondi fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n minuto fa</numerusform>
            <numerusform>%n minuti fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n ora fa</numerusform>
            <numerusform>%n ore fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>Synchronizing with the Quorvane network...</source>
        <translation>Sincronizzazione con la rete Quorvane...</translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>~%n blocco rimanente</numerusform>
            <numerusform>~%n blocchi rimanenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %1 of %n blocks of Quorvane history (%2% done).</source>
        <translation>
            <numerusform>Scaricati %1 di %n blocco della cronologia di Quorvane (%2% completato).</numerusform>
            <numerusform>Scaricati %1 di %n blocchi della cronologia di Quorvane (%2% completato).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %n blocks of transaction history.</source>
        <translation>
            <numerusform>Scaricato %n blocco della cronologia delle transazioni.</numerusform>
            <numerusform>Scaricati %n blocchi della cronologia delle transazioni.</numerusform>
        </translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Aggiornamento in corso...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>L&apos;ultimo blocco ricevuto è stato generato %1.</translation>
    </message>
    <message>
        <source>You are not currently donating your network rewards to a charity</source>
        <translation>Al momento non stai donando le tue ricompense di rete in beneficenza</translation>
    </message>
    <message>
        <source>Earning network rewards&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Estimated time to earn your next network reward is %3</source>
        <translation>Ricompense di rete in corso&lt;br&gt;Il tuo peso è %1&lt;br&gt;Il peso della rete è %2&lt;br&gt;Tempo stimato per la tua prossima ricompensa di rete: %3</translation>
    </message>
    <message>
        <source>Thank you for donating your network rewards to charity</source>
        <translation>Grazie per donare le tue ricompense di rete in beneficenza</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is locked</source>
        <translation>Nessuna ricompensa di rete perché il software è bloccato</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is offline</source>
        <translation>Nessuna ricompensa di rete perché il software è offline</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is syncing</source>
        <translation>Nessuna ricompensa di rete perché il software è in sincronizzazione</translation>
    </message>
    <message>
        <source>Not earning network rewards</source>
        <translation>Nessuna ricompensa di rete</translation>
    </message>
    <message>
        <source>Not earning network rewards because you don&apos;t have mature Quorvane</source>
        <translation>Nessuna ricompensa di rete perché non hai Quorvane maturi</translation>
    </message>
    <message>
        <source>&lt;b&gt;Not encrypted&lt;/b&gt;</source>
        <translation>&lt;b&gt;Non cifrato&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>&lt;b&gt;Cifrato&lt;/b&gt; e attualmente &lt;b&gt;bloccato&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>&lt;b&gt;Cifrato&lt;/b&gt; e attualmente &lt;b&gt;sbloccato&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Quorvane® Core - Wallet v1.9.5</source>
        <translation>Quorvane® Core - Wallet v1.9.5</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Panoramica</translation>
    </message>
    <message>
        <source>Show general overview of your Quorvane balance</source>
        <translation>Mostra una panoramica generale del tuo saldo Quorvane</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Invia</translation>
    </message>
    <message>
        <source>Send to an Quorvane address</source>
        <translation>Invia a un indirizzo Quorvane</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Ricevi</translation>
    </message>
    <message>
        <source>Show your list of Quorvane addresses for receiving Quorvane</source>
        <translation>Mostra l&apos;elenco dei tuoi indirizzi Quorvane per ricevere</translation>
    </message>
    <message>
        <source>&amp;Charity</source>
        <translation>&amp;Beneficenza</translation>
    </message>
    <message>
        <source>Stake your Quorvane for an Quorvane Orvalith™ or address of your choice</source>
        <translation>Fai stake con i tuoi Quorvane per un Quorvane Orvalith™ o un indirizzo a tua scelta</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Transazioni</translation>
    </message>
    <message>
        <source>Browse your Quorvane transaction history</source>
        <translation>Sfoglia la cronologia delle tue transazioni Quorvane</translation>
    </message>
    <message>
        <source>&amp;Addresses</source>
        <translation>In&amp;dirizzi</translation>
    </message>
    <message>
        <source>Edit the list of your stored Quorvane addresses and labels</source>
        <translation>Modifica l&apos;elenco dei tuoi indirizzi Quorvane e delle etichette salvate</translation>
    </message>
    <message>
        <source>&amp;Explorer</source>
        <translation>E&amp;xplorer</translation>
    </message>
    <message>
        <source>Explore your copy of the Quorvane blockchain</source>
        <translation>Esplora la tua copia della blockchain di Quorvane</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiche</translation>
    </message>
    <message>
        <source>View Quorvane network statistics</source>
        <translation>Visualizza le statistiche della rete Quorvane</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Esci dall&apos;applicazione</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <translation>&amp;Informazioni su Quorvane</translation>
    </message>
    <message>
        <source>Show information about Quorvane</source>
        <translation>Mostra informazioni su Quorvane</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Informazioni su &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Mostra informazioni su Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>Modify configuration options for your Quorvane</source>
        <translation>Modifica le opzioni di configurazione di Quorvane</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>&amp;Mostra / Nascondi</translation>
    </message>
    <message>
        <source>&amp;Encrypt your Quorvane...</source>
        <translation>&amp;Cifra il portafoglio...</translation>
    </message>
    <message>
        <source>Encrypt your Quorvane</source>
        <translation>Cifra il tuo portafoglio</translation>
    </message>
    <message>
        <source>&amp;Backup your Quorvane...</source>
        <translation>Esegui il &amp;backup del portafoglio...</translation>
    </message>
    <message>
        <source>Backup your Quorvane to another location</source>
        <translation>Esegui il backup del portafoglio in un&apos;altra posizione</translation>
    </message>
    <message>
        <source>&amp;Change password...</source>
        <translation>Cambia la &amp;password...</translation>
    </message>
    <message>
        <source>Change the password used for your Quorvane encryption</source>
        <translation>Cambia la password usata per cifrare il portafoglio</translation>
    </message>
    <message>
        <source>&amp;Unlock your Quorvane...</source>
        <translation>&amp;Sblocca il portafoglio...</translation>
    </message>
    <message>
        <source>Prompt for password to unlock your Quorvane</source>
        <translation>Chiedi la password per sbloccare il portafoglio</translation>
    </message>
    <message>
        <source>&amp;Lock your Quorvane.</source>
        <translation>&amp;Blocca il portafoglio.</translation>
    </message>
    <message>
        <source>Lock your Quorvane</source>
        <translation>Blocca il portafoglio</translation>
    </message>
    <message>
        <source>Sign &amp;message...</source>
        <translation>Firma &amp;messaggio...</translation>
    </message>
    <message>
        <source>&amp;Verify message...</source>
        <translation>&amp;Verifica messaggio...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Esporta in un file i dati della scheda attuale</translation>
    </message>
    <message>
        <source>&amp;Debug window</source>
        <translation>Finestra di &amp;debug</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Apri la console di debug e diagnostica</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Barra delle schede</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[testnet]</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to the Quorvane network</source>
        <translation>
            <numerusform>%n connessione attiva alla rete Quorvane</numerusform>
            <numerusform>%n connessioni attive alla rete Quorvane</numerusform>
        </translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the Quorvane network.  Do you want to pay the fee?</source>
        <translation>Questa transazione supera il limite di dimensione.  Puoi comunque inviarla pagando una commissione di %1, che va ai nodi che elaborano la transazione e aiuta a sostenere la rete Quorvane.  Vuoi pagare la commissione?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Conferma la commissione di transazione</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Transazione inviata</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Transazione in arrivo</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Data: %1
Importo: %2
Tipo: %3
Indirizzo: %4
</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>Gestione URI</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid Quorvane address or malformed URI parameters.</source>
        <translation>Impossibile analizzare l&apos;URI! Può essere dovuto a un indirizzo Quorvane non valido o a parametri URI non corretti.</translation>
    </message>
    <message>
        <source>Backup Quorvane</source>
        <translation>Backup di Quorvane</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Dati del portafoglio (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Backup non riuscito</translation>
    </message>
    <message>
        <source>There was an error trying to save the Quorvane data to the new location.</source>
        <translation>Si è verificato un errore durante il salvataggio dei dati di Quorvane nella nuova posizione.</translation>
    </message>
    <message>
        <source>Runaway exception</source>
        <translation>Eccezione non gestita</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;sporta...</translation>
    </message>
</context>
<context>
    <name>TovrikUnits</name>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Whole Quorvane unit &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Unità intera di Quorvane &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Milli-Quorvane unit (1 / 1,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Unità milli-Quorvane (1 / 1.000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Micro-Quorvane unit (1 / 1,000,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Unità micro-Quorvane (1 / 1.000.000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Debit</source>
        <translation>Debito</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Credito</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Generato</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>indirizzo proprio</translation>
    </message>
    <message>
        <source>label</source>
        <translation>etichetta</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>matura tra %n blocco</numerusform>
            <numerusform>matura tra %n blocchi</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>non accettato</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Commissione di transazione</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Informazioni di debug</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transazione</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>true</source>
        <translation>vero</translation>
    </message>
    <message>
        <source>false</source>
        <translation>falso</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Aperta per %n blocco</numerusform>
            <numerusform>Aperta per %n blocchi</numerusform>
        </translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Aperta fino al %1</translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>in conflitto</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/offline</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/non confermata</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmations</source>
        <translation>
            <numerusform>%n conferma</numerusform>
            <numerusform>%n conferme</numerusform>
        </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, non è ancora stata trasmessa correttamente</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, trasmessa tramite %n nodo</numerusform>
            <numerusform>, trasmessa tramite %n nodi</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Importo netto</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID transazione</translation>
    </message>
    <message>
        <source>Generated coins must mature 60 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Le monete generate devono maturare per 60 blocchi prima di poter essere spese. Quando hai generato questo blocco, è stato trasmesso alla rete per essere aggiunto alla blockchain. Se non entra nella catena, il suo stato diventerà &quot;non accettato&quot; e non sarà spendibile. Può succedere occasionalmente se un altro nodo genera un blocco pochi secondi dopo il tuo.</translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction Details</source>
        <translation>Dettagli della transazione</translation>
    </message>
    <message>
        <source>This shows a detailed description of the transaction</source>
        <translation>Qui è mostrata una descrizione dettagliata della transazione</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmations)</source>
        <translation>
            <numerusform>Confermata (%n conferma)</numerusform>
            <numerusform>Confermata (%n conferme)</numerusform>
        </translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Aperta fino al %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Aperta per altri %n blocco</numerusform>
            <numerusform>Aperta per altri %n blocchi</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Non confermata</translation>
    </message>
    <message>
        <source>Confirming (%1 of %2 recommended confirmations)</source>
        <translation>In conferma (%1 di %2 conferme consigliate)</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>In conflitto</translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmations, will be available after %1)</source>
        <translation>
            <numerusform>Immatura (%n conferma, disponibile dopo %1)</numerusform>
            <numerusform>Immatura (%n conferme, disponibile dopo %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Questo blocco non è stato ricevuto da nessun altro nodo e probabilmente non sarà accettato!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Generato ma non accettato</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Minato</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Inviato a</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Ricevuto con</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Ricevuto da</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Pagamento a te stesso</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(n/d)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Stato della transazione. Passa il mouse su questo campo per vedere il numero di conferme.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Data e ora in cui è stata ricevuta la transazione.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Tipo di transazione.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Indirizzo di destinazione della transazione.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Importo sottratto o aggiunto al saldo.</translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Il mese scorso</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Quest&apos;anno</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Intervallo...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Ricevuto con</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Inviato a</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>A te stesso</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Minato</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Inserisci un indirizzo o un&apos;etichetta da cercare</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Importo minimo</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copia indirizzo</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Copia etichetta</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copia importo</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Copia ID transazione</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Modifica etichetta</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Mostra i dettagli della transazione</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Intervallo:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Pagamento a te stesso</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Esporta i dati delle transazioni</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>File con valori separati da virgole (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confermato</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Errore durante l&apos;esportazione</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Impossibile scrivere nel file %1.</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Invio in corso...</translation>
    </message>
</context>
<context>
    <name>tovrik-core</name>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Attenzione: lo spazio su disco è scarso!</translation>
    </message>
    <message>
        <source>Warning: The wallet database could not be written (%s). Free disk space, then restart: the database logs keep what was written before.</source>
        <translation>Attenzione: impossibile scrivere il database del portafoglio (%s). Libera spazio su disco, poi riavvia: i log del database conservano ciò che era stato scritto prima.</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Importo non valido per -paytxfee=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Attenzione: -paytxfee è impostato su un valore molto alto! È la commissione di transazione che pagherai se invii una transazione.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Importo non valido per -mininput=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid value for %s: &apos;%s&apos; (a whole number from %lld to %lld)</source>
        <translation>Valore non valido per %s: &apos;%s&apos; (un numero intero da %lld a %lld)</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>Il portafoglio %s si trova fuori dalla cartella dati %s.</translation>
    </message>
    <message>
        <source>Cannot write the lock file %s: %s</source>
        <translation>Impossibile scrivere il file di blocco %s: %s</translation>
    </message>
    <message>
        <source>Cannot lock the lock file %s: %s</source>
        <translation>Impossibile bloccare il file di blocco %s: %s</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  Quorvane is probably already running.</source>
        <translation>Impossibile ottenere un blocco sulla cartella dati %s.  Probabilmente Quorvane è già in esecuzione.</translation>
    </message>
    <message>
        <source>Salvage of %s failed</source>
        <translation>Recupero di %s non riuscito</translation>
    </message>
    <message>
        <source>%s corrupt, salvage failed</source>
        <translation>%s danneggiato, recupero non riuscito</translation>
    </message>
    <message>
        <source>no key could be recovered</source>
        <translation>non è stato possibile recuperare alcuna chiave</translation>
    </message>
    <message>
        <source>no record could be recovered</source>
        <translation>non è stato possibile recuperare alcun record</translation>
    </message>
    <message>
        <source>; the file is left as it was.</source>
        <translation>; il file è stato lasciato com&apos;era.</translation>
    </message>
    <message>
        <source>Salvaged %u keys of %s (key records only).</source>
        <translation>Recuperate %u chiavi da %s (solo record delle chiavi).</translation>
    </message>
    <message>
        <source>Warning: %s corrupt, data salvaged! %u of %u records recovered, %u of them keys.</source>
        <translation>Attenzione: %s danneggiato, dati recuperati! Recuperati %u record su %u, di cui %u chiavi.</translation>
    </message>
    <message>
        <source> %u key records could not be read and were dropped.</source>
        <translation> %u record di chiavi non sono stati letti e sono stati scartati.</translation>
    </message>
    <message>
        <source> The file was damaged: records in the damaged part are lost.</source>
        <translation> Il file era danneggiato: i record nella parte danneggiata sono andati persi.</translation>
    </message>
    <message>
        <source> Some records could not be stored and are lost.</source>
        <translation> Alcuni record non sono stati memorizzati e sono andati persi.</translation>
    </message>
    <message>
        <source> Original %s saved as %s in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation> Il file %s originale è stato salvato come %s in %s; se il saldo o le transazioni non sono corretti, dovresti ripristinare un backup.</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Verifica dell&apos;integrità del database...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Errore durante l&apos;inizializzazione dell&apos;ambiente del database %s! Per il ripristino, FAI UN BACKUP DI QUELLA CARTELLA, poi rimuovi tutto il suo contenuto tranne wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Versione del proxy -socks richiesta sconosciuta: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>Rete sconosciuta indicata in -onlynet: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Indirizzo -proxy non valido: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Indirizzo -tor non valido: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>Impossibile risolvere l&apos;indirizzo -bind: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Impossibile mettersi in ascolto su qualsiasi porta. Usa -listen=0 se è ciò che vuoi.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Impossibile risolvere l&apos;indirizzo -externalip: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Importo non valido per -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Impossibile firmare il checkpoint, checkpointkey errata?
</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Errore durante il caricamento di blkindex.dat</translation>
    </message>
    <message>
        <source>%s: the output is in debug.log; the node does not start with this option.</source>
        <translation>%s: l&apos;output è in debug.log; il nodo non si avvia con questa opzione.</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Caricamento dell&apos;indice dei blocchi...</translation>
    </message>
    <message>
        <source>A stop was requested while the block index loaded: the node does not start.</source>
        <translation>È stato richiesto un arresto durante il caricamento dell&apos;indice dei blocchi: il nodo non si avvia.</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Nuova scansione...</translation>
    </message>
    <message>
        <source>Warning: the wallet rescan stopped at a block that could not be read; transactions after it may be missing. See debug.log.</source>
        <translation>Attenzione: la nuova scansione del portafoglio si è fermata a un blocco illeggibile; le transazioni successive potrebbero mancare. Vedi debug.log.</translation>
    </message>
    <message>
        <source>Zapping all transactions from wallet...</source>
        <translation>Rimozione di tutte le transazioni dal portafoglio...</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Errore durante il caricamento di wallet.dat: portafoglio danneggiato</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Caricamento del portafoglio...</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Attenzione: errore nella lettura di wallet.dat! Tutte le chiavi sono state lette correttamente, ma i dati delle transazioni o le voci della rubrica potrebbero mancare o non essere corretti.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of Quorvane</source>
        <translation>Errore durante il caricamento di wallet.dat: il portafoglio richiede una versione più recente di Quorvane</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart Quorvane to complete</source>
        <translation>È stato necessario riscrivere il portafoglio: riavvia Quorvane per completare</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Errore durante il caricamento di wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Impossibile riportare il portafoglio a una versione precedente</translation>
    </message>
    <message>
        <source>Cannot initialize keypool</source>
        <translation>Impossibile inizializzare il pool di chiavi</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Impossibile scrivere l&apos;indirizzo predefinito</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Importazione del file di dati della blockchain.</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Importazione del file di bootstrap della blockchain.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Caricamento degli indirizzi...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Errore: impossibile avviare il nodo</translation>
    </message>
    <message>
        <source>Cannot open the log file %s</source>
        <translation>Impossibile aprire il file di log %s</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Caricamento completato</translation>
    </message>
    <message>
        <source>Cannot use %s: %s</source>
        <translation>Impossibile usare %s: %s</translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation>Errore: %s</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Opzioni di creazione dei blocchi:</translation>
    </message>
    <message>
        <source>SSL options: (see the Quorvane manual for SSL setup instructions)</source>
        <translation>Opzioni SSL: (vedi il manuale di Quorvane per le istruzioni di configurazione SSL)</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Questo messaggio di aiuto</translation>
    </message>
    <message>
        <source>Specify configuration file (default: quorvane.conf)</source>
        <translation>Specifica il file di configurazione (predefinito: quorvane.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: quorvaned.pid)</source>
        <translation>Specifica il file pid (predefinito: quorvaned.pid)</translation>
    </message>
    <message>
        <source>Specify data directory</source>
        <translation>Specifica la cartella dati</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Specifica il file del portafoglio (all&apos;interno della cartella dati)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Imposta la dimensione della cache del database in megabyte (predefinito: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Imposta la dimensione del log su disco del database in megabyte (predefinito: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Specifica il timeout di connessione in millisecondi (predefinito: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Connettiti tramite proxy socks</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Seleziona la versione del proxy socks da usare (4-5, predefinito: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Usa un proxy per raggiungere i servizi nascosti di Tor (predefinito: come -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Consenti le ricerche DNS per -addnode, -seednode e -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 5757 or testnet: 15757)</source>
        <translation>Ascolta le connessioni sulla &lt;port&gt; (predefinito: 5757 o testnet: 15757)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Mantieni al massimo &lt;n&gt; connessioni ai peer (predefinito: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Aggiungi un nodo a cui connettersi e tenta di mantenere aperta la connessione</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Connettiti solo ai nodi specificati</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Connettiti a un nodo per ottenere indirizzi di peer, poi disconnettiti</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Specifica il tuo indirizzo pubblico</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Connettiti solo ai nodi della rete &lt;net&gt; (IPv4, IPv6 o Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Rileva il proprio indirizzo IP (predefinito: 1 in ascolto e senza -externalip)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 (off)</source>
        <translation>Trova peer tramite Internet Relay Chat (predefinito: 0 (disattivato)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Accetta connessioni dall&apos;esterno (predefinito: 1 senza -proxy o -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Associa all&apos;indirizzo indicato. Usa la notazione [host]:porta per IPv6</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Trova peer tramite ricerca DNS (predefinito: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Fai stake con le tue monete per sostenere la rete e ottenere ricompense (predefinito: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Sincronizza l&apos;ora con gli altri nodi. Disattiva se l&apos;ora del sistema è precisa, ad es. sincronizzata con NTP (predefinito: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Criterio di sincronizzazione dei checkpoint (predefinito: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Soglia per disconnettere i peer che si comportano male (predefinito: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Numero di secondi durante i quali i peer che si comportano male non possono riconnettersi (predefinito: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Buffer massimo di ricezione per connessione, &lt;n&gt;*1000 byte (predefinito: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Buffer massimo di invio per connessione, &lt;n&gt;*1000 byte (predefinito: 1000)</translation>
    </message>
    <message>
        <source>Use UPnP to map the listening port (default: 1 when listening)</source>
        <translation>Usa UPnP per mappare la porta di ascolto (predefinito: 1 in ascolto)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Scollega i database dei blocchi e degli indirizzi. Allunga i tempi di chiusura (predefinito: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Commissione per KB da aggiungere alle transazioni che invii</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0.01)</source>
        <translation>Nella creazione delle transazioni, ignora gli input di valore inferiore a questo (predefinito: 0.01)</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Accetta comandi dalla riga di comando e JSON-RPC</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Usa la rete di test</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Mostra informazioni di debug aggiuntive. Implica tutte le altre opzioni -debug*</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Mostra informazioni di debug di rete aggiuntive</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Anteponi una marca temporale all&apos;output di debug</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Riduci il file debug.log all&apos;avvio del client (predefinito: 1 senza -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Invia le informazioni di trace/debug alla console invece che al file debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Nome utente per le connessioni JSON-RPC</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Password per le connessioni JSON-RPC</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 5758 or testnet: 15758)</source>
        <translation>Ascolta le connessioni JSON-RPC sulla &lt;port&gt; (predefinito: 5758 o testnet: 15758)</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Consenti connessioni JSON-RPC dall&apos;indirizzo IP specificato</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt; (default: 127.0.0.1)</source>
        <translation>Invia comandi al nodo in esecuzione su &lt;ip&gt; (predefinito: 127.0.0.1)</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Esegui un comando quando cambia il blocco migliore (%s in cmd viene sostituito dall&apos;hash del blocco)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Esegui un comando quando cambia una transazione del portafoglio (%s in cmd viene sostituito dal TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Richiedi conferme per il resto (predefinito: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Obbliga gli script delle transazioni a usare operatori PUSH canonici (predefinito: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Esegui un comando quando viene ricevuto un avviso rilevante (%s in cmd viene sostituito dal messaggio)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Aggiorna il portafoglio al formato più recente</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Imposta la dimensione del pool di chiavi a &lt;n&gt; (predefinito: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Esegui una nuova scansione della blockchain per trovare le transazioni mancanti del portafoglio</translation>
    </message>
    <message>
        <source>Clear list of orphaned wallet transactions (implies -rescan)</source>
        <translation>Svuota l&apos;elenco delle transazioni orfane del portafoglio (implica -rescan)</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Tenta di recuperare le chiavi private da un wallet.dat danneggiato</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Quanti blocchi controllare all&apos;avvio (predefinito: 2500, 0 = tutti)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Quanto è approfondita la verifica dei blocchi (0-6, predefinito: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Importa blocchi da un file esterno blk000?.dat</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Imposta la dimensione minima del blocco in byte (predefinito: 0)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 250000)</source>
        <translation>Imposta la dimensione massima del blocco in byte (predefinito: 250000)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Imposta la dimensione massima delle transazioni ad alta priorità/bassa commissione in byte (predefinito: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Usa OpenSSL (https) per le connessioni JSON-RPC</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>File del certificato del server (predefinito: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Chiave privata del server (predefinito: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Cifrari accettati (predefinito: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>ATTENZIONE: trovato un checkpoint non valido! Le transazioni mostrate potrebbero non essere corrette! Potrebbe essere necessario aggiornare o avvisare gli sviluppatori.</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Attenzione: questa versione è obsoleta, è necessario aggiornare!</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>ATTENZIONE: rilevata una violazione del checkpoint sincronizzato, ma ignorata!</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. Quorvane is probably already running.</source>
        <translation>Impossibile associarsi a %s su questo computer. Probabilmente Quorvane è già in esecuzione.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Impossibile associarsi a %s su questo computer (bind ha restituito l&apos;errore %d, %s)</translation>
    </message>
    <message>
        <source>Quorvane version</source>
        <translation>Versione di Quorvane</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Start Quorvane server</source>
        <translation>Avvia il server Quorvane</translation>
    </message>
    <message>
        <source>Send command to -server or quorvaned</source>
        <translation>Invia un comando a -server o a quorvaned</translation>
    </message>
    <message>
        <source>List commands</source>
        <translation>Elenca i comandi</translation>
    </message>
    <message>
        <source>Get help for a command</source>
        <translation>Ottieni aiuto su un comando</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>Devi impostare rpcpassword=&lt;password&gt; nel file di configurazione:
%s
Se il file non esiste, crealo con permessi di sola lettura per il proprietario.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Per usare l&apos;opzione %s</translation>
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
        <translation>%s, devi impostare un rpcpassword nel file di configurazione:
 %s
Si consiglia di usare la seguente password casuale:
rpcuser=quorvanerpc
rpcpassword=%s
(non è necessario ricordare questa password)
Il nome utente e la password NON DEVONO essere uguali.
Se il file non esiste, crealo con permessi di sola lettura per il proprietario.
Si consiglia anche di impostare alertnotify per ricevere notifiche dei problemi;
ad esempio: alertnotify=echo %%s | mail -s &quot;Quorvane Alert&quot; admin@foo.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Si è verificato un errore durante la configurazione della porta RPC %u per l&apos;ascolto su IPv6, si ripiega su IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Si è verificato un errore durante la configurazione della porta RPC %u per l&apos;ascolto su IPv4: %s</translation>
    </message>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong Quorvane will not work properly.</source>
        <translation>Attenzione: controlla che la data e l&apos;ora del computer siano corrette! Se l&apos;orologio è sbagliato, Quorvane non funzionerà correttamente.</translation>
    </message>
    <message>
        <source>Warning: The wallet file could not be rewritten after encryption; unencrypted keys may remain on disk.</source>
        <translation>Attenzione: impossibile riscrivere il file del portafoglio dopo la cifratura; potrebbero restare chiavi non cifrate sul disco.</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Errore: portafoglio bloccato, impossibile creare la transazione  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Errore: portafoglio sbloccato solo per lo staking, impossibile creare la transazione.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Errore: questa transazione richiede una commissione di transazione di almeno %s a causa del suo importo, della sua complessità o dell&apos;uso di fondi ricevuti di recente  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Errore: creazione della transazione non riuscita  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Invio in corso...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Errore: la transazione è stata rifiutata.  Può succedere se alcune monete del portafoglio sono già state spese, ad esempio se hai usato una copia di wallet.dat e le monete sono state spese nella copia ma non segnate come spese qui.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Importo non valido</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Fondi insufficienti</translation>
    </message>
    <message>
        <source>The wallet file %s is a symbolic link to %s, which leads to no file. Make that file available (is its volume mounted?) or remove the link.</source>
        <translation>Il file del portafoglio %s è un collegamento simbolico a %s, che non porta a nessun file. Rendi disponibile quel file (il suo volume è montato?) oppure rimuovi il collegamento.</translation>
    </message>
    <message>
        <source>The block files in %s hold blocks, but the block index %s is missing or holds no chain: Quorvane does not start a new chain behind them.</source>
        <translation>I file dei blocchi in %s contengono blocchi, ma l&apos;indice dei blocchi %s manca o non contiene alcuna catena: Quorvane non avvia una nuova catena dietro di essi.</translation>
    </message>
    <message>
        <source>To start a new chain instead, move the block files out of the data directory.</source>
        <translation>Per avviare invece una nuova catena, sposta i file dei blocchi fuori dalla cartella dati.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be read (%s). Quorvane has stopped validating blocks and transactions.</source>
        <translation>Il database dell&apos;indice dei blocchi %s non può essere letto (%s). Quorvane ha smesso di convalidare blocchi e transazioni.</translation>
    </message>
    <message>
        <source>Warning: The block index database could not be written (%s). No block can be added until it can: free disk space or mend the disk, then restart.</source>
        <translation>Attenzione: non è stato possibile scrivere il database dell&apos;indice dei blocchi (%s). Nessun blocco può essere aggiunto finché non sarà possibile: libera spazio su disco o ripara il disco, poi riavvia.</translation>
    </message>
    <message>
        <source>Warning: the stored block %d in %s is damaged. The best chain ends at block %d until the blocks from there on have been fetched again from peers.</source>
        <translation>Attenzione: il blocco memorizzato %d in %s è danneggiato. La catena migliore termina al blocco %d finché i blocchi da lì in poi non saranno stati scaricati di nuovo dai peer.</translation>
    </message>
    <message>
        <source>To rebuild the index: make a new data directory, copy %s into it, run Quorvane once with -datadir=&lt;the new directory&gt;%s, then start it normally on the new directory.</source>
        <translation>Per ricostruire l&apos;indice: crea una nuova cartella dati, copiaci %s, avvia Quorvane una volta con -datadir=&lt;la nuova cartella&gt;%s, poi avvialo normalmente sulla nuova cartella.</translation>
    </message>
    <message>
        <source>Warning: a block the wallet followed off the main chain could not be read; its spent coins may be marked wrongly. See debug.log.</source>
        <translation>Attenzione: un blocco che il portafoglio aveva seguito fuori dalla catena principale è illeggibile; le monete spese potrebbero essere segnate in modo errato. Vedi debug.log.</translation>
    </message>
    <message>
        <source>Cannot follow the symbolic links of the wallet file %s.</source>
        <translation>Impossibile seguire i collegamenti simbolici del file del portafoglio %s.</translation>
    </message>
    <message>
        <source> (%s leads to it)</source>
        <translation> (%s porta a esso)</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on the wallet file %s%s: another process uses it. Quorvane is probably already running with this wallet.</source>
        <translation>Impossibile ottenere un blocco sul file del portafoglio %s%s: un altro processo lo sta usando. Probabilmente Quorvane è già in esecuzione con questo portafoglio.</translation>
    </message>
    <message>
        <source>Restore the wallet file from a backup.</source>
        <translation>Ripristinate il file del portafoglio da un backup.</translation>
    </message>
    <message>
        <source>Restore the wallet file from a backup, or start once with -salvagewallet to recover the keys it still holds (the damaged file is kept beside it).</source>
        <translation>Ripristinate il file del portafoglio da un backup, oppure avviate una volta con -salvagewallet per recuperare le chiavi che contiene ancora (il file danneggiato viene conservato accanto).</translation>
    </message>
    <message>
        <source>the disk is full: free space on it</source>
        <translation>il disco è pieno: liberate spazio su di esso</translation>
    </message>
    <message>
        <source>the disk quota is used up: free space or raise the quota</source>
        <translation>la quota del disco è esaurita: liberate spazio o aumentate la quota</translation>
    </message>
    <message>
        <source>writing is not permitted: give the user that runs Quorvane write access to it</source>
        <translation>la scrittura non è consentita: date all&apos;utente che esegue Quorvane il permesso di scrivervi</translation>
    </message>
    <message>
        <source>the file system is read-only: make it writable</source>
        <translation>il file system è in sola lettura: rendetelo scrivibile</translation>
    </message>
    <message>
        <source>Cannot open the database environment in %s (%s), as %s, then start again. Remove no file: the database logs in %s may hold changes that are not yet in %s.</source>
        <translation>Impossibile aprire l&apos;ambiente del database in %s (%s), poiché %s, poi riavviate. Non rimuovete alcun file: i log del database in %s possono contenere modifiche non ancora presenti in %s.</translation>
    </message>
    <message>
        <source>Removing the database logs in %s loses the changes they hold that are not yet in %s (keys, payments): keep the backup until the wallet shows all of them.</source>
        <translation>Rimuovere i log del database in %s fa perdere le modifiche che contengono e che non sono ancora in %s (chiavi, pagamenti): conservate il backup finché il portafoglio non le mostra tutte.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: %s</source>
        <translation>Errore durante il caricamento di wallet.dat: %s</translation>
    </message>
    <message>
        <source>Warning: The wallet could not record the changes of %u of its transactions (%s). It keeps them in memory and writes them once the disk takes writes again; free disk space, then restart: the restart rescans the blocks they came from.</source>
        <translation>Attenzione: il portafoglio non ha potuto registrare le modifiche di %u delle sue transazioni (%s). Le mantiene in memoria e le scrive appena il disco accetta di nuovo scritture; liberate spazio su disco, poi riavviate: il riavvio riesamina i blocchi da cui provengono.</translation>
    </message>
    <message>
        <source>%s cannot be opened for writing (%s): give the user that runs Quorvane write access to it, or put it where it can be written.</source>
        <translation>%s non può essere aperto in scrittura (%s): date all&apos;utente che esegue Quorvane il permesso di scrivervi, oppure mettetelo dove può essere scritto.</translation>
        <source>Error: The payment needs too many inputs; send a smaller amount or consolidate your coins first.</source>
        <translation>Errore: il pagamento richiede troppi input; invia un importo minore o consolida prima le tue monete.</translation>
    </message>
</context>
</TS>
