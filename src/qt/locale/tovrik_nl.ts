<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvane® Qt Wallet</source>
        <translation>Over Quorvane® Qt Wallet</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quorvane® Core - Wallet&lt;/b&gt; version</source>
        <translation>&lt;b&gt;Quorvane® Core - Wallet&lt;/b&gt; versie</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright © 2014-2025 The Quorvane developers&lt;/p&gt;
&lt;p&gt;Quorvane® and the Quorvane logo are trademarks of the Quorvane developers.&lt;/p&gt;
&lt;p&gt;For help and support visit &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;color:#4fd998; text-decoration:underline;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;
&lt;p&gt;This is experimental software.&lt;/p&gt;
&lt;p&gt;Distributed under the MIT software license, see the accompanying file COPYING or https://opensource.org/licenses/MIT.&lt;/p&gt;
&lt;p&gt;This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit (https://www.openssl.org/), the secp256k1 library of elliptic-curve cryptography and the miniupnpc library of UPnP port mapping written by Thomas Bernard.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright © 2014-2025 De Quorvane-ontwikkelaars&lt;/p&gt;
&lt;p&gt;Quorvane® en het Quorvane-logo zijn handelsmerken van de Quorvane-ontwikkelaars.&lt;/p&gt;
&lt;p&gt;Voor hulp en ondersteuning gaat u naar &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;color:#4fd998; text-decoration:underline;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;
&lt;p&gt;Dit is experimentele software.&lt;/p&gt;
&lt;p&gt;Verspreid onder de MIT-softwarelicentie, zie het bijgevoegde bestand COPYING of https://opensource.org/licenses/MIT.&lt;/p&gt;
&lt;p&gt;Dit product bevat software die is ontwikkeld door het OpenSSL Project voor gebruik in de OpenSSL Toolkit (https://www.openssl.org/), de bibliotheek secp256k1 voor elliptische-krommecryptografie en de door Thomas Bernard geschreven bibliotheek miniupnpc voor UPnP-poorttoewijzing.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Copy &amp;Label</source>
        <translation>&amp;Label kopiëren</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Adresboek</translation>
    </message>
    <message>
        <source>These are your Quorvane addresses for receiving. You may want to give a different one to each sender or source so you can keep track of how and from whom you received each transaction. You can visit </source>
        <translation>Dit zijn uw Quorvane-adressen om betalingen te ontvangen. U kunt elke afzender of bron een ander adres geven, zodat u kunt bijhouden hoe en van wie u elke transactie hebt ontvangen. U kunt </translation>
    </message>
    <message>
        <source> to gain familiarity with receiving Quorvane.</source>
        <translation> bezoeken om vertrouwd te raken met het ontvangen van Quorvane.</translation>
    </message>
    <message>
        <source>Double-click to edit Quorvane account address or label</source>
        <translation>Dubbelklik om het Quorvane-adres of het label te bewerken</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Nieuw adres</translation>
    </message>
    <message>
        <source>Create a new Quorvane account address</source>
        <translation>Een nieuw Quorvane-adres aanmaken</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>Adres &amp;kopiëren</translation>
    </message>
    <message>
        <source>Copy the currently selected Quorvane account address to the system clipboard</source>
        <translation>Het geselecteerde Quorvane-adres naar het klembord kopiëren</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>&amp;QR-code tonen</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Bericht &amp;ondertekenen</translation>
    </message>
    <message>
        <source>Sign a message to prove you own an Quorvane account address</source>
        <translation>Een bericht ondertekenen om te bewijzen dat u een Quorvane-adres bezit</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>Bericht &amp;verifiëren</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified Quorvane account address</source>
        <translation>Een bericht verifiëren om zeker te zijn dat het met een bepaald Quorvane-adres is ondertekend</translation>
    </message>
    <message>
        <source>&amp;Stake For Charity</source>
        <translation>&amp;Staken voor een goed doel</translation>
    </message>
    <message>
        <source>Stake for charity</source>
        <translation>Staken voor een goed doel</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Verwij&amp;deren</translation>
    </message>
    <message>
        <source>Delete the currently selected Quorvane account address from the list</source>
        <translation>Het geselecteerde Quorvane-adres uit de lijst verwijderen</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Adresboek exporteren</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Kommagescheiden bestand (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Fout bij exporteren</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Kan niet naar bestand %1 schrijven.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(geen label)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Wachtwoordvenster</translation>
    </message>
    <message>
        <source>Enter your Quorvane password :</source>
        <translation>Voer uw Quorvane-wachtwoord in:</translation>
    </message>
    <message>
        <source>New Quorvane password :</source>
        <translation>Nieuw Quorvane-wachtwoord:</translation>
    </message>
    <message>
        <source>Repeat new Quorvane password :</source>
        <translation>Herhaal het nieuwe Quorvane-wachtwoord:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Serves to disable sending Quorvane if your OS account is compromised.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Voorkomt het verzenden van Quorvane als uw besturingssysteemaccount gecompromitteerd is.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlock for staking only (not sending).</source>
        <translation>Alleen ontgrendelen voor staken (niet voor verzenden).</translation>
    </message>
    <message>
        <source>Enter the new password for your Quorvane.&lt;br/&gt;Please use a password of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Voer het nieuwe wachtwoord voor uw portemonnee in.&lt;br/&gt;Gebruik een wachtwoord van &lt;b&gt;10 of meer willekeurige tekens&lt;/b&gt; of &lt;b&gt;acht of meer woorden&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt your Quorvane</source>
        <translation>Uw portemonnee versleutelen</translation>
    </message>
    <message>
        <source>This operation needs your password to unlock your Quorvane.</source>
        <translation>Voor deze handeling is uw wachtwoord nodig om de portemonnee te ontgrendelen.</translation>
    </message>
    <message>
        <source>Unlock your Quorvane</source>
        <translation>Uw portemonnee ontgrendelen</translation>
    </message>
    <message>
        <source>Change your Quorvane password</source>
        <translation>Wachtwoord van de portemonnee wijzigen</translation>
    </message>
    <message>
        <source>Enter the old and new password for your Quorvane.</source>
        <translation>Voer het oude en het nieuwe wachtwoord voor uw portemonnee in.</translation>
    </message>
    <message>
        <source>Confirm Quorvane encryption</source>
        <translation>Versleuteling van de portemonnee bevestigen</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your Quorvane and lose your password, you will &lt;b&gt;LOSE ALL OF YOUR QUORVANE&lt;/b&gt;!</source>
        <translation>Waarschuwing: als u uw portemonnee versleutelt en uw wachtwoord verliest, &lt;b&gt;VERLIEST U AL UW QUORVANE&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your Quorvane?</source>
        <translation>Weet u zeker dat u uw portemonnee wilt versleutelen?</translation>
    </message>
    <message>
        <source>Quorvane encryption failed</source>
        <translation>Versleuteling van de portemonnee mislukt</translation>
    </message>
    <message>
        <source>The supplied passwords do not match.</source>
        <translation>De ingevoerde wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>Quorvane encrypted</source>
        <translation>Portemonnee versleuteld</translation>
    </message>
    <message>
        <source>Quorvane will close now to finish the encryption process. Remember that encrypting your Quorvane cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>Quorvane wordt nu afgesloten om de versleuteling te voltooien. Bedenk dat het versleutelen van uw portemonnee uw munten niet volledig kan beschermen tegen diefstal door malware op uw computer.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet.dat file should be replaced with the newly generated, encrypted wallet.dat file. </source>
        <translation>BELANGRIJK: Alle eerdere back-ups van uw bestand wallet.dat moeten worden vervangen door het nieuw aangemaakte, versleutelde bestand wallet.dat. </translation>
    </message>
    <message>
        <source>Quorvane encryption failed due to an internal error. Your wallet.dat was not encrypted.</source>
        <translation>De versleuteling van de portemonnee is mislukt door een interne fout. Uw wallet.dat is niet versleuteld.</translation>
    </message>
    <message>
        <source>Quorvane unlock failed</source>
        <translation>Ontgrendelen van de portemonnee mislukt</translation>
    </message>
    <message>
        <source>The password entered for your Quorvane decryption was incorrect.</source>
        <translation>Het ingevoerde wachtwoord voor het ontsleutelen van de portemonnee is onjuist.</translation>
    </message>
    <message>
        <source>Quorvane password was successfully changed.</source>
        <translation>Het wachtwoord van de portemonnee is gewijzigd.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Waarschuwing: Caps Lock staat aan!</translation>
    </message>
    <message>
        <source>These older copies of the wallet in the data directory still hold its keys unencrypted: %1.</source>
        <translation>Deze oudere kopieën van de portemonnee in de gegevensmap bevatten de sleutels nog onversleuteld: %1.</translation>
    </message>
    <message>
        <source>The wallet file could not be written (%1), as when the disk is full. The password is not changed: the old one stays in force. Free disk space, then try again.</source>
        <translation>Het portemonneebestand kon niet worden geschreven (%1), zoals wanneer de schijf vol is. Het wachtwoord is niet gewijzigd: het oude blijft gelden. Maak schijfruimte vrij en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>QLabel { color: #266C3F; }
</source>
        <translation>QLabel { color: #266C3F; }
</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Naar blok springen</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Blokhoogte:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Blokhash:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Merkle-wortel van het blok:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>nNonce van het blok:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>nBits van het blok:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Tijdstempel van het blok:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Moeilijkheid van het blok:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Block Hashrate:</source>
        <translation>Hashrate van het blok:</translation>
    </message>
    <message>
        <source>0000 KH/s</source>
        <translation>0000 KH/s</translation>
    </message>
    <message>
        <source>TX Information</source>
        <translation>Transactie-informatie</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>Transactie-ID:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Uitgaande waarde:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Vergoedingen:</translation>
    </message>
    <message>
        <source>For more detailed information,&lt;br /&gt;please visit &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#000000;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;</source>
        <translation>Ga voor meer gedetailleerde informatie&lt;br /&gt;naar &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#000000;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No such transaction</source>
        <translation>Transactie niet gevonden</translation>
    </message>
    <message>
        <source>Not a transaction ID</source>
        <translation>Geen transactie-ID</translation>
    </message>
    <message>
        <source>Unknown: an input&apos;s transaction is not found</source>
        <translation>Onbekend: de transactie van een input is niet gevonden</translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Netwerkwaarschuwing</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Muntbeheer</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Aantal:</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bytes:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Bedrag:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioriteit:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Vergoeding:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Lage output:</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Na vergoeding:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Wisselgeld:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>Alles (de)selecteren</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Boomweergave</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Lijstweergave</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Bevestigingen</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bevestigd</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioriteit</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Adres kopiëren</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Label kopiëren</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Bedrag kopiëren</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Transactie-ID kopiëren</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Aantal kopiëren</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Vergoeding kopiëren</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Bedrag na vergoeding kopiëren</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Bytes kopiëren</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Prioriteit kopiëren</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Lage output kopiëren</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Wisselgeld kopiëren</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>hoogste</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoog</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>middelhoog</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>gemiddeld</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>middellaag</translation>
    </message>
    <message>
        <source>low</source>
        <translation>laag</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>laagste</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Dit label wordt rood als de transactie groter is dan 10000 bytes.

 Dit betekent dat een vergoeding van minstens %1 per kB nodig is.

 Kan per input +/- 1 byte afwijken.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Transacties met een hogere prioriteit komen sneller in een blok.

Dit label wordt rood als de prioriteit lager is dan &quot;gemiddeld&quot;.

 Dit betekent dat een vergoeding van minstens %1 per kB nodig is.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Dit label wordt rood als een ontvanger een bedrag kleiner dan %1 ontvangt.

 Dit betekent dat een vergoeding van minstens %2 nodig is. 

 Bedragen onder 0,546 keer de minimale doorgiftevergoeding worden als STOF getoond.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Dit label wordt rood als het wisselgeld kleiner is dan %1.

 Dit betekent dat een vergoeding van minstens %2 nodig is.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(geen label)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(wisselgeld)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>wisselgeld van %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>New receiving address</source>
        <translation>Nieuw ontvangstadres</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Nieuw verzendadres</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Ontvangstadres bewerken</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Verzendadres bewerken</translation>
    </message>
    <message>
        <source>Edit Address</source>
        <translation>Adres bewerken</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Label</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>Het label dat bij dit adresboekitem hoort</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adres</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>Het adres dat bij dit adresboekitem hoort. Dit kan alleen voor verzendadressen worden gewijzigd.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid Quorvane address.</source>
        <translation>Het ingevoerde adres &quot;%1&quot; is geen geldig Quorvane-adres.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>Het ingevoerde adres &quot;%1&quot; staat al in het adresboek.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Kan de portemonnee niet ontgrendelen.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Aanmaken van een nieuwe sleutel mislukt.</translation>
    </message>
</context>
<context>
    <name>GUIUtil::HelpMessageBox</name>
    <message>
        <source>version</source>
        <translation>versie</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Gebruik:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>opdrachtregelopties</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Opties voor de gebruikersinterface</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Geminimaliseerd starten</translation>
    </message>
    <message>
        <source>Quorvane-Qt</source>
        <translation>Quorvane-Qt</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Taal instellen, bijvoorbeeld &quot;de_DE&quot; (standaard: landinstelling van het systeem)</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Opstartscherm tonen bij het starten (standaard: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Algemeen</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 0.0001 recommended.</source>
        <translation>Optionele transactievergoeding per kB die ervoor zorgt dat uw transacties snel worden verwerkt. De meeste transacties zijn 1 kB. Aanbevolen vergoeding: 0,0001.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Transactie&amp;vergoeding betalen</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>Het gereserveerde bedrag doet niet mee aan het staken en is daarom altijd uitgeefbaar.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Automatically start Quorvane after logging in to the system.</source>
        <translation>Quorvane automatisch starten na het aanmelden bij het systeem.</translation>
    </message>
    <message>
        <source>&amp;Start Quorvane on system login</source>
        <translation>Quorvane &amp;starten bij het aanmelden</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Blok- en adresdatabases bij het afsluiten loskoppelen. Daardoor kunnen ze naar een andere gegevensmap worden verplaatst, maar het afsluiten duurt langer. De portemonnee wordt altijd losgekoppeld.</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Netwerk</translation>
    </message>
    <message>
        <source>Automatically open the Quorvane client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>De poort van de Quorvane-client automatisch openen op de router. Dit werkt alleen als uw router UPnP ondersteunt en het is ingeschakeld.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Poort toewijzen met &amp;UPnP</translation>
    </message>
    <message>
        <source>Connect to the Quorvane network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Verbinding maken met het Quorvane-netwerk via een SOCKS-proxy (bijv. bij verbinden via Tor).</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>Proxy-&amp;IP:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>IP-adres van de proxy (bijv. 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Poort:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Poort van de proxy (bijv. 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>SOCKS-&amp;versie:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>SOCKS-versie van de proxy (bijv. 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Venster</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Na het minimaliseren van het venster alleen een pictogram in het systeemvak tonen.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>&amp;Minimaliseren naar het systeemvak in plaats van de taakbalk</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Minimaliseren in plaats van de toepassing afsluiten wanneer het venster wordt gesloten. Als deze optie is ingeschakeld, wordt de toepassing pas afgesloten na het kiezen van Afsluiten in het menu.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>M&amp;inimaliseren bij sluiten</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Weergave</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>Taal van de &amp;gebruikersinterface:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting Quorvane.</source>
        <translation>Hier kunt u de taal van de gebruikersinterface instellen. Deze instelling wordt van kracht na het herstarten van Quorvane.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>&amp;Eenheid om bedragen in te tonen:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Kies de standaardeenheid die in de interface en bij het verzenden van munten wordt getoond.</translation>
    </message>
    <message>
        <source>Whether to show Quorvane addresses in the transaction list or not.</source>
        <translation>Of Quorvane-adressen in de transactielijst worden getoond.</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Of de functies voor muntbeheer worden getoond.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Annu&amp;leren</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Toepassen</translation>
    </message>
    <message>
        <source>default</source>
        <translation>standaard</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting Quorvane.</source>
        <translation>Deze instelling wordt van kracht na het herstarten van Quorvane.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>Het opgegeven proxyadres is ongeldig.</translation>
    </message>
    <message>
        <source>The supplied proxy port is invalid.</source>
        <translation>De opgegeven proxypoort is ongeldig.</translation>
    </message>
    <message>
        <source>English</source>
        <comment>the name of this translation&apos;s language, written in that language</comment>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>De&amp;tach databases at shutdown</source>
        <translation>&amp;Databases loskoppelen bij afsluiten</translation>
    </message>
    <message>
        <source>Connect &amp;through SOCKS proxy:</source>
        <translation>Ver&amp;binden via SOCKS-proxy:</translation>
    </message>
    <message>
        <source>Display addresses in &amp;transaction list</source>
        <translation>Adressen in de t&amp;ransactielijst tonen</translation>
    </message>
    <message>
        <source>Display coin control &amp;features (experts only!)</source>
        <translation>Functies voor &amp;muntbeheer tonen (alleen voor experts!)</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>out of sync</source>
        <translation>niet synchroon</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Quorvane Balance&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Uw Quorvane-saldo&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The displayed information may be out of date.&lt;br /&gt; Your software automatically synchronizes with the Quorvane network,&lt;br /&gt; but this process has not completed yet. Please be patient while it does.</source>
        <translation>De getoonde informatie is mogelijk verouderd.&lt;br /&gt; Uw software synchroniseert automatisch met het Quorvane-netwerk,&lt;br /&gt; maar dit proces is nog niet voltooid. Even geduld alstublieft.</translation>
    </message>
    <message>
        <source>Your current spendable Quorvane balance</source>
        <translation>Uw huidige uitgeefbare Quorvane-saldo</translation>
    </message>
    <message>
        <source>Total of Quorvane that are presently locked earning network rewards 
 and do not yet count toward your spendable balance</source>
        <translation>Totaal aan Quorvane dat momenteel vastligt om netwerkbeloningen te verdienen 
 en nog niet meetelt in uw uitgeefbare saldo</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured 
 and do not count towards your spendable balance</source>
        <translation>Gemijnd saldo dat nog niet volgroeid is 
 en niet meetelt in uw uitgeefbare saldo</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed 
 and do not yet count toward the spendable balance</source>
        <translation>Totaal van transacties die nog bevestigd moeten worden 
 en nog niet meetellen in het uitgeefbare saldo</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Onvolgroeid:</translation>
    </message>
    <message>
        <source>Your current total Quorvane balance</source>
        <translation>Uw huidige totale Quorvane-saldo</translation>
    </message>
    <message>
        <source>Spendable:</source>
        <translation>Uitgeefbaar:</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>Stake:</translation>
    </message>
    <message>
        <source>Unconfirmed:</source>
        <translation>Onbevestigd:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed  
 and do not yet count toward the spendable balance</source>
        <translation>Totaal van transacties die nog bevestigd moeten worden  
 en nog niet meetellen in het uitgeefbare saldo</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totaal:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Recent Transactions&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Uw recente transacties&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The displayed information may be out of date.&lt;br /&gt;Your software automatically synchronizes with the Quorvane network after a connection is established,&lt;br /&gt; but this process has not completed yet. Please be patient while it does.</source>
        <translation>De getoonde informatie is mogelijk verouderd.&lt;br /&gt;Uw software synchroniseert automatisch met het Quorvane-netwerk zodra er verbinding is,&lt;br /&gt; maar dit proces is nog niet voltooid. Even geduld alstublieft.</translation>
    </message>
    <message>
        <source>Quorvane not encrypted</source>
        <translation>Portemonnee niet versleuteld</translation>
    </message>
    <message>
        <source>Click &apos;Settings&apos; then &apos;Encrypt your Quorvane&apos; in the menu bar to encrypt.</source>
        <translation>Klik in de menubalk op &apos;Instellingen&apos; en dan op &apos;Portemonnee versleutelen&apos; om te versleutelen.</translation>
    </message>
    <message>
        <source>Unlock your Quorvane</source>
        <translation>Uw portemonnee ontgrendelen</translation>
    </message>
    <message>
        <source>Unlock and send transactions will automatically be signed without again prompting for your password until locked or closed. &lt;br /&gt;You will be mining to earn network rewards if you have any mature balance. &lt;br /&gt;Automatic donation of network rewards will be possible, if enabled under &apos;Charity&apos;.</source>
        <translation>Na het ontgrendelen worden verzonden transacties automatisch ondertekend zonder opnieuw om uw wachtwoord te vragen, totdat de portemonnee wordt vergrendeld of gesloten. &lt;br /&gt;Met volgroeid saldo verdient u netwerkbeloningen. &lt;br /&gt;Automatisch doneren van netwerkbeloningen is mogelijk als het onder &apos;Goed doel&apos; is ingeschakeld.</translation>
    </message>
    <message>
        <source>Unlock and send transactions will automatically be signed without again prompting for your password until locked or closed. &lt;br /&gt;You will be mining to earn network rewards if you have any mature balance. &lt;br /&gt;Brevalune donations of network rewards will be possible, if enabled under &apos;Charity.&apos;</source>
        <translation>Na het ontgrendelen worden verzonden transacties automatisch ondertekend zonder opnieuw om uw wachtwoord te vragen, totdat de portemonnee wordt vergrendeld of gesloten. &lt;br /&gt;Met volgroeid saldo verdient u netwerkbeloningen. &lt;br /&gt;Brevalune-donaties van netwerkbeloningen zijn mogelijk als ze onder &apos;Goed doel&apos; zijn ingeschakeld.</translation>
    </message>
    <message>
        <source>Lock your Quorvane</source>
        <translation>Portemonnee vergrendelen</translation>
    </message>
    <message>
        <source>Lock and send transactions will prompt you for your passowrd. &lt;br /&gt;You will not earn network rewards while locked and can not automatically donate them.</source>
        <translation>Na het vergrendelen wordt bij het verzenden van transacties om uw wachtwoord gevraagd. &lt;br /&gt;Zolang de portemonnee vergrendeld is, verdient u geen netwerkbeloningen en kunt u ze niet automatisch doneren.</translation>
    </message>
    <message>
        <source>Lock and send transactions will prompt you for your passowrd. &lt;br /&gt;You will not earn network rewards while locked and can not automatically donate them with Brevalune.</source>
        <translation>Na het vergrendelen wordt bij het verzenden van transacties om uw wachtwoord gevraagd. &lt;br /&gt;Zolang de portemonnee vergrendeld is, verdient u geen netwerkbeloningen en kunt u ze niet automatisch doneren met Brevalune.</translation>
    </message>
    <message>
        <source>Please wait and allow more peers to connect</source>
        <translation>Even wachten tot meer peers verbinden</translation>
    </message>
    <message>
        <source>Please wait and allow a stronger connection to the Quorvane network.</source>
        <translation>Wacht op een sterkere verbinding met het Quorvane-netwerk.</translation>
    </message>
    <message>
        <source>Please wait and allow full sync</source>
        <translation>Wacht op volledige synchronisatie</translation>
    </message>
    <message>
        <source>Full network synchronization can take a long time. &lt;br /&gt;Please allow this software to run as often as possible and finish the process.</source>
        <translation>Volledige synchronisatie met het netwerk kan lang duren. &lt;br /&gt;Laat deze software zo vaak mogelijk draaien om het proces te voltooien.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>not an https address: %1</source>
        <translation>geen https-adres: %1</translation>
    </message>
    <message>
        <source>no reply within %1 seconds</source>
        <translation>geen antwoord binnen %1 seconden</translation>
    </message>
    <message>
        <source>reply larger than %1 bytes</source>
        <translation>antwoord groter dan %1 bytes</translation>
    </message>
</context>
<context>
    <name>RPCConsole</name>
    <message>
        <source>Quorvane - Debug window</source>
        <translation>Quorvane - Debugvenster</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>n.v.t.</translation>
    </message>
    <message>
        <source>Quorvane Core Wallet</source>
        <translation>Quorvane Core Wallet</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Clientnaam</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Clientversie</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Gebruikte OpenSSL-versie</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Bouwdatum</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Opstarttijd</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Aantal verbindingen</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>Op testnet</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Blokketen</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Huidig aantal blokken</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Geschat totaal aantal blokken</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Tijd van het laatste blok</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Debuglogbestand</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>Open the Quorvane debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Het Quorvane-debuglogbestand uit de huidige gegevensmap openen. Bij grote logbestanden kan dit enkele seconden duren.</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Opdrachtregelopties</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Tonen</translation>
    </message>
    <message>
        <source>Show the Quorvane-Qt help message to get a list with possible Quorvane command-line options.</source>
        <translation>De Quorvane-Qt-hulp tonen met een lijst van mogelijke Quorvane-opdrachtregelopties.</translation>
    </message>
    <message>
        <source> &amp;Information </source>
        <translation> &amp;Informatie </translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Console wissen</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Console</translation>
    </message>
    <message>
        <source>Welcome to the Quorvane RPC console.</source>
        <translation>Welkom bij de Quorvane-RPC-console.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Gebruik de pijltjestoetsen omhoog en omlaag om door de geschiedenis te bladeren, en &lt;b&gt;Ctrl-L&lt;/b&gt; om het scherm te wissen.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Typ &lt;b&gt;help&lt;/b&gt; voor een overzicht van de beschikbare opdrachten.</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Munten verzenden</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Functies voor muntbeheer</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Inputs...</translation>
    </message>
    <message>
        <source>automatically selected</source>
        <translation>automatisch geselecteerd</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Onvoldoende saldo!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Aantal:</translation>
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
        <translation>Bedrag:</translation>
    </message>
    <message>
        <source>0.00 QRV</source>
        <translation>0.00 QRV</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioriteit:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>gemiddeld</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Vergoeding:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Lage output:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Na vergoeding:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wisselgeld</translation>
    </message>
    <message>
        <source>custom change address</source>
        <translation>eigen wisselgeldadres</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>In één keer naar meerdere ontvangers verzenden</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>&amp;Ontvanger toevoegen</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Alle transactievelden verwijderen</translation>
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
        <translation>De verzending bevestigen</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>&amp;Verzenden</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Voer een Quorvane-adres in (bijv. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Aantal kopiëren</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Bedrag kopiëren</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Vergoeding kopiëren</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Bedrag na vergoeding kopiëren</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Bytes kopiëren</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Prioriteit kopiëren</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Lage output kopiëren</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Wisselgeld kopiëren</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; naar %2 (%3)</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Weet u zeker dat u %1 wilt verzenden?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>The change goes to %1, an address this wallet does not own.</source>
        <translation>Het wisselgeld gaat naar %1, een adres dat niet van deze portemonnee is.</translation>
    </message>
    <message>
        <source>Confirm Send Quorvane</source>
        <translation>Verzenden van Quorvane bevestigen</translation>
    </message>
    <message>
        <source>Confirm custom change address</source>
        <translation>Eigen wisselgeldadres bevestigen</translation>
    </message>
    <message>
        <source>The change of this payment goes to %1, which is not an address of this wallet: whoever holds its key receives it. Send the change there?</source>
        <translation>Het wisselgeld van deze betaling gaat naar %1, dat geen adres van deze portemonnee is: wie de sleutel ervan heeft, ontvangt het. Het wisselgeld daarheen sturen?</translation>
    </message>
    <message>
        <source>Send Quorvane</source>
        <translation>Quorvane verzenden</translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>Het te betalen bedrag moet groter zijn dan 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>Het adres van de ontvanger is ongeldig, controleer het opnieuw.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>Het bedrag is hoger dan uw saldo.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>Het totaal is hoger dan uw saldo als de transactievergoeding van %1 wordt meegerekend.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Dubbel adres gevonden: per verzending kan slechts één keer naar elk adres worden verzonden.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Fout: Aanmaken van de transactie mislukt.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Fout: De transactie is geweigerd. Dit kan gebeuren als sommige munten in uw portemonnee al zijn uitgegeven, bijvoorbeeld als u een kopie van wallet.dat hebt gebruikt en de munten in de kopie zijn uitgegeven maar hier niet als uitgegeven zijn gemarkeerd.</translation>
    </message>
    <message>
        <source>WARNING: Invalid Quorvane address</source>
        <translation>WAARSCHUWING: Ongeldig Quorvane-adres</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(geen label)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>WAARSCHUWING: Onbekend wisselgeldadres</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>Alles &amp;wissen</translation>
    </message>
    <message>
        <source>Error: The payment needs too many inputs; send a smaller amount or consolidate your coins first.</source>
        <translation>Fout: de betaling heeft te veel inputs nodig; verstuur een kleiner bedrag of voeg eerst uw munten samen.</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pay To:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Betalen aan:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The Quorvane address to send the payment to  (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Het Quorvane-adres waarnaar de betaling wordt verzonden  (bijv. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Adres uit het adresboek kiezen</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Adres van het klembord plakken</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Deze ontvanger verwijderen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Label:&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Label:&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Voer een label in om dit adres aan uw adresboek toe te voegen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bedrag:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Voer een Quorvane-adres in (bijv. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Handtekeningen - Bericht ondertekenen / verifiëren</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>Bericht &amp;ondertekenen</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>U kunt berichten met uw adressen ondertekenen om te bewijzen dat ze van u zijn. Onderteken niets vaags, want phishingaanvallen kunnen proberen u uw identiteit aan hen te laten overdragen. Onderteken alleen volledig uitgewerkte verklaringen waarmee u instemt.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Het adres waarmee het bericht wordt ondertekend (bijv. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Een adres uit het adresboek kiezen</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Adres van het klembord plakken</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Voer hier het bericht in dat u wilt ondertekenen</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>De huidige handtekening naar het klembord kopiëren</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this Quorvane address</source>
        <translation>Het bericht ondertekenen om te bewijzen dat u dit Quorvane-adres bezit</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Alle velden voor ondertekenen wissen</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>Bericht &amp;verifiëren</translation>
    </message>
    <message>
        <source>Enter the signing Quorvane address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Voer hieronder het ondertekenende Quorvane-adres, het bericht (neem regeleinden, spaties, tabs enz. exact over) en de handtekening in om het bericht te verifiëren. Lees niet meer in de handtekening dan in het ondertekende bericht zelf staat, om niet misleid te worden door een man-in-the-middle-aanval.</translation>
    </message>
    <message>
        <source>The account address the message was signed with (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Het adres waarmee het bericht is ondertekend (bijv. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified Quorvane account address</source>
        <translation>Het bericht verifiëren om zeker te zijn dat het met het opgegeven Quorvane-adres is ondertekend</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Alle velden voor verifiëren wissen</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Voer een Quorvane-adres in (bijv. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Klik op &quot;Bericht ondertekenen&quot; om een handtekening te maken</translation>
    </message>
    <message>
        <source>Enter Quorvane signature</source>
        <translation>Quorvane-handtekening invoeren</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>Het ingevoerde adres is ongeldig.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>Het ingevoerde adres verwijst niet naar een sleutel.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Controleer het adres en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Het ontgrendelen van de portemonnee is geannuleerd.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>De privésleutel voor het ingevoerde adres is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Ondertekenen van het bericht mislukt.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Bericht ondertekend.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>De handtekening kon niet worden gedecodeerd.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Controleer de handtekening en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>De handtekening komt niet overeen met de hash van het bericht.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Verificatie van het bericht mislukt.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Bericht geverifieerd.</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>&amp;Bericht ondertekenen</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>Alles &amp;wissen</translation>
    </message>
    <message>
        <source>Verify &amp;Message</source>
        <translation>&amp;Bericht verifiëren</translation>
    </message>
</context>
<context>
    <name>StakeForCharityDialog</name>
    <message>
        <source>Stake For Charity</source>
        <translation>Staken voor een goed doel</translation>
    </message>
    <message>
        <source>Percentage of your network rewards (stake rewards) to send</source>
        <translation>Percentage van uw netwerkbeloningen (stakebeloningen) dat wordt verzonden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span&gt;Percentage to give:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span&gt;Te geven percentage:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Minimum amount to send</source>
        <translation>Minimaal te verzenden bedrag</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Minimum Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Minimumbedrag:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum amount to send</source>
        <translation>Maximaal te verzenden bedrag</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Maximum Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Maximumbedrag:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter whole numbers 1 - 100</source>
        <translation>Voer hele getallen van 1 tot 100 in</translation>
    </message>
    <message>
        <source>Account address to send percentage of network rewards to</source>
        <translation>Adres waarnaar een percentage van de netwerkbeloningen wordt verzonden</translation>
    </message>
    <message>
        <source>                                    Charity Select:</source>
        <translation>                                    Goed doel kiezen:</translation>
    </message>
    <message>
        <source>Select an Quorvane Orvalith™ or select &apos;Manual Address Entry&apos; to enter any Quorvane address.</source>
        <translation>Kies een Quorvane Orvalith™ of kies &apos;Handmatig adres&apos; om een willekeurig Quorvane-adres in te voeren.</translation>
    </message>
    <message>
        <source>Manual Address Entry</source>
        <translation>Handmatig adres</translation>
    </message>
    <message>
        <source>Quorvane Foundation</source>
        <translation>Quorvane Foundation</translation>
    </message>
    <message>
        <source>Click to download the current Quorvane Orvaliths™ </source>
        <translation>Klik om de huidige Quorvane Orvaliths™ te downloaden </translation>
    </message>
    <message>
        <source>Refresh Charities</source>
        <translation>Goede doelen vernieuwen</translation>
    </message>
    <message>
        <source>                                    Charity Address:</source>
        <translation>                                    Adres van het goede doel:</translation>
    </message>
    <message>
        <source>Quorvane address to send percentage of network rewards to after maturity.</source>
        <translation>Quorvane-adres waarnaar na volgroeiing een percentage van de netwerkbeloningen wordt verzonden.</translation>
    </message>
    <message>
        <source>Enter account address to send to</source>
        <translation>Voer het adres in om naar te verzenden</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Een adres uit het adresboek kiezen</translation>
    </message>
    <message>
        <source>Copy the current Quorvane address to the system clipboard</source>
        <translation>Het huidige Quorvane-adres naar het klembord kopiëren</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>The amount left over returned to you (expert only, safe to ignore)</source>
        <translation>Het resterende bedrag dat naar u terugkomt (alleen voor experts, kan worden genegeerd)</translation>
    </message>
    <message>
        <source>                                    Change Address:</source>
        <translation>                                    Wisselgeldadres:</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Save any changes and enable Quorvane Brevalune™ &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Wijzigingen opslaan en Quorvane Brevalune™ inschakelen &lt;/span&gt;</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Disable Quorvane Brevalune™ &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Quorvane Brevalune™ uitschakelen &lt;/span&gt;</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Quorvane Brevalune™ allows you to automatically send up to 100% of your network rewards to another Quorvane address after it matures. Note that you pay the transaction fee (min .0001 QRV) in addition to the percentage. </source>
        <translation>Met Quorvane Brevalune™ kunt u tot 100% van uw netwerkbeloningen na volgroeiing automatisch naar een ander Quorvane-adres sturen. Let op: u betaalt de transactievergoeding (min. 0,0001 QRV) bovenop het percentage. </translation>
    </message>
    <message>
        <source>Learn more at </source>
        <translation>Meer informatie op </translation>
    </message>
    <message>
        <source> % </source>
        <translation> % </translation>
    </message>
    <message>
        <source>Enter Quorvane Address</source>
        <translation>Quorvane-adres invoeren</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(optioneel)</translation>
    </message>
    <message>
        <source>Thank you for giving to The Quorvane Foundation 

</source>
        <translation>Bedankt voor uw gift aan de Quorvane Foundation 

</translation>
    </message>
    <message>
        <source>You are sending to manually entered address: </source>
        <translation>U verzendt naar een handmatig ingevoerd adres: </translation>
    </message>
    <message>
        <source>The entered address:&lt;br /&gt; </source>
        <translation>Het ingevoerde adres:&lt;br /&gt; </translation>
    </message>
    <message>
        <source> is invalid. &lt;br /&gt;Please check the address and try again &lt;br /&gt;or select from the drop-down menu.</source>
        <translation> is ongeldig. &lt;br /&gt;Controleer het adres en probeer het opnieuw &lt;br /&gt;of kies uit de keuzelijst.</translation>
    </message>
    <message>
        <source>The entered address: &lt;br /&gt; </source>
        <translation>Het ingevoerde adres: &lt;br /&gt; </translation>
    </message>
    <message>
        <source> &lt;br /&gt;is your own. &lt;br /&gt;Please check the address and try again &lt;br /&gt;or select from the drop-down menu.</source>
        <translation> &lt;br /&gt;is van uzelf. &lt;br /&gt;Controleer het adres en probeer het opnieuw &lt;br /&gt;of kies uit de keuzelijst.</translation>
    </message>
    <message>
        <source>Please enter whole numbers, 1 through 100, for percentage</source>
        <translation>Voer voor het percentage hele getallen van 1 tot en met 100 in</translation>
    </message>
    <message>
        <source>Min Amount is too low, please re-enter.</source>
        <translation>Het minimumbedrag is te laag, voer het opnieuw in.</translation>
    </message>
    <message>
        <source>Max Amount is too high, please re-enter.</source>
        <translation>Het maximumbedrag is te hoog, voer het opnieuw in.</translation>
    </message>
    <message>
        <source>Min Amount is not a number, please re-enter.</source>
        <translation>Het minimumbedrag is geen getal, voer het opnieuw in.</translation>
    </message>
    <message>
        <source>Min Amount is too high, please re-enter.</source>
        <translation>Het minimumbedrag is te hoog, voer het opnieuw in.</translation>
    </message>
    <message>
        <source>Max Amount is not a number, please re-enter.</source>
        <translation>Het maximumbedrag is geen getal, voer het opnieuw in.</translation>
    </message>
    <message>
        <source>Max Amount is too low, please re-enter.</source>
        <translation>Het maximumbedrag is te laag, voer het opnieuw in.</translation>
    </message>
    <message>
        <source>Min Amount more than Max Amount, please re-enter.</source>
        <translation>Het minimumbedrag is hoger dan het maximumbedrag, voer ze opnieuw in.</translation>
    </message>
    <message>
        <source>Confirm stake for charity</source>
        <translation>Staken voor een goed doel bevestigen</translation>
    </message>
    <message>
        <source>Send %1% of every stake reward to this address?

%2</source>
        <translation>%1% van elke stakebeloning naar dit adres sturen?

%2</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>The settings could not be saved in the wallet file.</source>
        <translation>De instellingen konden niet in het portemonneebestand worden opgeslagen.</translation>
    </message>
    <message>
        <source>Quorvane Brevalune is now off and saved off.</source>
        <translation>Quorvane Brevalune staat nu uit en is zo opgeslagen.</translation>
    </message>
    <message>
        <source>Quorvane Brevalune is now off, but the wallet file could not be written.</source>
        <translation>Quorvane Brevalune staat nu uit, maar het portemonneebestand kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Data refreshed from </source>
        <translation>Gegevens vernieuwd van </translation>
    </message>
    <message>
        <source>&lt;br /&gt;Select a cause you find charitable&lt;br /&gt;and click the &apos;Enable&apos; button to apply changes.</source>
        <translation>&lt;br /&gt;Kies een doel dat u goed vindt&lt;br /&gt;en klik op de knop &apos;Inschakelen&apos; om de wijzigingen toe te passen.</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Click the &apos;Enable&apos; button above to save &lt;br /&gt;and start Quorvane Brevalune.</source>
        <translation>&lt;br /&gt;Klik hierboven op de knop &apos;Inschakelen&apos; om op te slaan &lt;br /&gt;en Quorvane Brevalune te starten.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Meer informatie</translation>
    </message>
    <message>
        <source>Your donation will be used by the %1 &lt;br /&gt;under the guidance of the board and community.</source>
        <translation>Uw gift wordt door de %1 &lt;br /&gt;besteed onder leiding van het bestuur en de gemeenschap.</translation>
    </message>
    <message>
        <source>You can donate to any Quorvane address you wish.</source>
        <translation>U kunt doneren aan elk Quorvane-adres dat u wilt.</translation>
    </message>
    <message>
        <source>Thank you for donating to the %1</source>
        <translation>Bedankt voor uw gift aan de %1</translation>
    </message>
    <message>
        <source>You must unlock your Quorvane software &lt;br /&gt;for Quorvane Brevalune to proceed to: </source>
        <translation>U moet uw Quorvane-software ontgrendelen &lt;br /&gt;zodat Quorvane Brevalune kan doorgaan naar: </translation>
    </message>
    <message>
        <source>Please enter the Quorvane address &lt;br /&gt;or select from the drop-down &lt;br /&gt;and then click &apos;Enable&apos;</source>
        <translation>Voer het Quorvane-adres in &lt;br /&gt;of kies uit de keuzelijst &lt;br /&gt;en klik dan op &apos;Inschakelen&apos;</translation>
    </message>
    <message>
        <source>Please unlock your Quorvane software for sending (not staking only) &lt;br /&gt; for Quorvane Brevalune to proceed.</source>
        <translation>Ontgrendel uw Quorvane-software voor verzenden (niet alleen voor staken) &lt;br /&gt; zodat Quorvane Brevalune kan doorgaan.</translation>
    </message>
    <message>
        <source>Please unlock your Quorvane software for spending, not staking only, &lt;br /&gt;for Quorvane Brevalune to proceed.</source>
        <translation>Ontgrendel uw Quorvane-software voor uitgeven, niet alleen voor staken, &lt;br /&gt;zodat Quorvane Brevalune kan doorgaan.</translation>
    </message>
    <message>
        <source>The entered change address:&lt;br /&gt;&quot;%1&quot; &lt;br /&gt;is invalid. &lt;br /&gt;Please check the address and try again.</source>
        <translation>Het ingevoerde wisselgeldadres:&lt;br /&gt;&quot;%1&quot; &lt;br /&gt;is ongeldig. &lt;br /&gt;Controleer het adres en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The entered change address:&lt;br /&gt;&quot;%1&quot;&lt;br /&gt;is not your own. &lt;br /&gt;Please check the address and try again.</source>
        <translation>Het ingevoerde wisselgeldadres:&lt;br /&gt;&quot;%1&quot;&lt;br /&gt;is niet van uzelf. &lt;br /&gt;Controleer het adres en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Quorvane Brevalune enabled to:&lt;br /&gt; %1 at a rate of %2%</source>
        <translation>Quorvane Brevalune ingeschakeld naar:&lt;br /&gt; %1 met een percentage van %2%</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Bezig met downloaden...</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Digging</source>
        <translation>Graven</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:900; color: #000000;&quot;&gt;Quorvane Network Statistics&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:900; color: #000000;&quot;&gt;Quorvane-netwerkstatistieken&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Block Height&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Blokhoogte&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00000</source>
        <translation>00000</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW Block Reward&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(ended)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW-blokbeloning&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(beëindigd)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW Difficulty&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(ended)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW-moeilijkheid&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(beëindigd)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0.0002</source>
        <translation>0.0002</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoS Difficulty&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoS-moeilijkheid&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Net Hashrate&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Netwerkhashrate&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 MH/s</source>
        <translation>0 MH/s</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Last Block Time&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Tijd van het laatste blok&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Connections&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Verbindingen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Current QRV Supply&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Huidige QRV-geldhoeveelheid&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>250</source>
        <translation>250</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Your Stake Weight&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Uw stakegewicht&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Network Stake Weight&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Stakegewicht van het netwerk&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Current Mining Phase&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Huidige mijnfase&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>POW</source>
        <translation>POW</translation>
    </message>
    <message>
        <source>Update Statistics</source>
        <translation>Statistieken bijwerken</translation>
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
        <translation>Statistieken bijwerken %1</translation>
    </message>
</context>
<context>
    <name>TovrikGUI</name>
    <message>
        <source>A fatal error occurred. Quorvane can no longer continue safely and will quit.</source>
        <translation>Er is een fatale fout opgetreden. Quorvane kan niet meer veilig doorgaan en wordt afgesloten.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n seconde geleden</numerusform>
            <numerusform>%n seconden geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n minuut geleden</numerusform>
            <numerusform>%n minuten geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n uur geleden</numerusform>
            <numerusform>%n uur geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n dag geleden</numerusform>
            <numerusform>%n dagen geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Synchronizing with the Quorvane network...</source>
        <translation>Synchroniseren met het Quorvane-netwerk...</translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>~%n blok resterend</numerusform>
            <numerusform>~%n blokken resterend</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %1 of %n blocks of Quorvane history (%2% done).</source>
        <translation>
            <numerusform>%1 van %n blok van de Quorvane-geschiedenis gedownload (%2% klaar).</numerusform>
            <numerusform>%1 van %n blokken van de Quorvane-geschiedenis gedownload (%2% klaar).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %n blocks of transaction history.</source>
        <translation>
            <numerusform>%n blok van de transactiegeschiedenis gedownload.</numerusform>
            <numerusform>%n blokken van de transactiegeschiedenis gedownload.</numerusform>
        </translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Bijgewerkt</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Bezig met inhalen...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>Het laatst ontvangen blok is %1 aangemaakt.</translation>
    </message>
    <message>
        <source>You are not currently donating your network rewards to a charity</source>
        <translation>U doneert uw netwerkbeloningen momenteel niet aan een goed doel</translation>
    </message>
    <message>
        <source>Earning network rewards&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Estimated time to earn your next network reward is %3</source>
        <translation>Netwerkbeloningen worden verdiend&lt;br&gt;Uw gewicht is %1&lt;br&gt;Het netwerkgewicht is %2&lt;br&gt;Geschatte tijd tot uw volgende netwerkbeloning: %3</translation>
    </message>
    <message>
        <source>Thank you for donating your network rewards to charity</source>
        <translation>Bedankt dat u uw netwerkbeloningen aan een goed doel doneert</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is locked</source>
        <translation>Geen netwerkbeloningen omdat de software vergrendeld is</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is offline</source>
        <translation>Geen netwerkbeloningen omdat de software offline is</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is syncing</source>
        <translation>Geen netwerkbeloningen omdat de software synchroniseert</translation>
    </message>
    <message>
        <source>Not earning network rewards</source>
        <translation>Geen netwerkbeloningen</translation>
    </message>
    <message>
        <source>Not earning network rewards because you don&apos;t have mature Quorvane</source>
        <translation>Geen netwerkbeloningen omdat u geen volgroeide Quorvane hebt</translation>
    </message>
    <message>
        <source>&lt;b&gt;Not encrypted&lt;/b&gt;</source>
        <translation>&lt;b&gt;Niet versleuteld&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>&lt;b&gt;Versleuteld&lt;/b&gt; en momenteel &lt;b&gt;vergrendeld&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>&lt;b&gt;Versleuteld&lt;/b&gt; en momenteel &lt;b&gt;ontgrendeld&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Quorvane® Core - Wallet v1.9.5</source>
        <translation>Quorvane® Core - Wallet v1.9.5</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Overzicht</translation>
    </message>
    <message>
        <source>Show general overview of your Quorvane balance</source>
        <translation>Algemeen overzicht van uw Quorvane-saldo tonen</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Verzenden</translation>
    </message>
    <message>
        <source>Send to an Quorvane address</source>
        <translation>Naar een Quorvane-adres verzenden</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>O&amp;ntvangen</translation>
    </message>
    <message>
        <source>Show your list of Quorvane addresses for receiving Quorvane</source>
        <translation>De lijst van uw Quorvane-adressen voor ontvangst tonen</translation>
    </message>
    <message>
        <source>&amp;Charity</source>
        <translation>&amp;Goed doel</translation>
    </message>
    <message>
        <source>Stake your Quorvane for an Quorvane Orvalith™ or address of your choice</source>
        <translation>Uw Quorvane staken voor een Quorvane Orvalith™ of een adres naar keuze</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Transacties</translation>
    </message>
    <message>
        <source>Browse your Quorvane transaction history</source>
        <translation>Door uw Quorvane-transactiegeschiedenis bladeren</translation>
    </message>
    <message>
        <source>&amp;Addresses</source>
        <translation>&amp;Adressen</translation>
    </message>
    <message>
        <source>Edit the list of your stored Quorvane addresses and labels</source>
        <translation>De lijst van uw opgeslagen Quorvane-adressen en labels bewerken</translation>
    </message>
    <message>
        <source>&amp;Explorer</source>
        <translation>E&amp;xplorer</translation>
    </message>
    <message>
        <source>Explore your copy of the Quorvane blockchain</source>
        <translation>Uw kopie van de Quorvane-blokketen verkennen</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistieken</translation>
    </message>
    <message>
        <source>View Quorvane network statistics</source>
        <translation>Quorvane-netwerkstatistieken bekijken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Toepassing afsluiten</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <translation>&amp;Over Quorvane</translation>
    </message>
    <message>
        <source>Show information about Quorvane</source>
        <translation>Informatie over Quorvane tonen</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Over &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Informatie over Qt tonen</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>O&amp;pties...</translation>
    </message>
    <message>
        <source>Modify configuration options for your Quorvane</source>
        <translation>De configuratieopties van Quorvane wijzigen</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>&amp;Tonen / Verbergen</translation>
    </message>
    <message>
        <source>&amp;Encrypt your Quorvane...</source>
        <translation>Portemonnee &amp;versleutelen...</translation>
    </message>
    <message>
        <source>Encrypt your Quorvane</source>
        <translation>Uw portemonnee versleutelen</translation>
    </message>
    <message>
        <source>&amp;Backup your Quorvane...</source>
        <translation>&amp;Back-up van portemonnee maken...</translation>
    </message>
    <message>
        <source>Backup your Quorvane to another location</source>
        <translation>Een back-up van uw portemonnee op een andere locatie maken</translation>
    </message>
    <message>
        <source>&amp;Change password...</source>
        <translation>&amp;Wachtwoord wijzigen...</translation>
    </message>
    <message>
        <source>Change the password used for your Quorvane encryption</source>
        <translation>Het wachtwoord voor de versleuteling van uw portemonnee wijzigen</translation>
    </message>
    <message>
        <source>&amp;Unlock your Quorvane...</source>
        <translation>Portemonnee &amp;ontgrendelen...</translation>
    </message>
    <message>
        <source>Prompt for password to unlock your Quorvane</source>
        <translation>Om het wachtwoord vragen om de portemonnee te ontgrendelen</translation>
    </message>
    <message>
        <source>&amp;Lock your Quorvane.</source>
        <translation>Portemonnee ver&amp;grendelen.</translation>
    </message>
    <message>
        <source>Lock your Quorvane</source>
        <translation>Portemonnee vergrendelen</translation>
    </message>
    <message>
        <source>Sign &amp;message...</source>
        <translation>Bericht &amp;ondertekenen...</translation>
    </message>
    <message>
        <source>&amp;Verify message...</source>
        <translation>Bericht &amp;verifiëren...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>De gegevens van het huidige tabblad naar een bestand exporteren</translation>
    </message>
    <message>
        <source>&amp;Debug window</source>
        <translation>&amp;Debugvenster</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Debug- en diagnoseconsole openen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Tabbladwerkbalk</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[testnet]</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to the Quorvane network</source>
        <translation>
            <numerusform>%n actieve verbinding met het Quorvane-netwerk</numerusform>
            <numerusform>%n actieve verbindingen met het Quorvane-netwerk</numerusform>
        </translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the Quorvane network.  Do you want to pay the fee?</source>
        <translation>Deze transactie overschrijdt de groottelimiet.  U kunt haar toch verzenden tegen een vergoeding van %1, die naar de nodes gaat die uw transactie verwerken en het Quorvane-netwerk helpt ondersteunen.  Wilt u de vergoeding betalen?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Transactievergoeding bevestigen</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Verzonden transactie</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Binnenkomende transactie</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Datum: %1
Bedrag: %2
Type: %3
Adres: %4
</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>URI-verwerking</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid Quorvane address or malformed URI parameters.</source>
        <translation>URI kan niet worden verwerkt! Dit kan komen door een ongeldig Quorvane-adres of onjuiste URI-parameters.</translation>
    </message>
    <message>
        <source>Backup Quorvane</source>
        <translation>Back-up van Quorvane</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Portemonneegegevens (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Back-up mislukt</translation>
    </message>
    <message>
        <source>There was an error trying to save the Quorvane data to the new location.</source>
        <translation>Er is een fout opgetreden bij het opslaan van de Quorvane-gegevens op de nieuwe locatie.</translation>
    </message>
    <message>
        <source>Runaway exception</source>
        <translation>Onverwerkte uitzondering</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporteren...</translation>
    </message>
</context>
<context>
    <name>TovrikUnits</name>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Whole Quorvane unit &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Hele Quorvane-eenheid &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Milli-Quorvane unit (1 / 1,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Milli-Quorvane-eenheid (1 / 1.000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Micro-Quorvane unit (1 / 1,000,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Micro-Quorvane-eenheid (1 / 1.000.000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Debit</source>
        <translation>Debet</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Gegenereerd</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>eigen adres</translation>
    </message>
    <message>
        <source>label</source>
        <translation>label</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>volgroeit over %n blok</numerusform>
            <numerusform>volgroeit over %n blokken</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>niet geaccepteerd</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Transactievergoeding</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Debuginformatie</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transactie</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>true</source>
        <translation>waar</translation>
    </message>
    <message>
        <source>false</source>
        <translation>onwaar</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Open voor %n blok</numerusform>
            <numerusform>Open voor %n blokken</numerusform>
        </translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Open tot %1</translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>in conflict</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/offline</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/onbevestigd</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmations</source>
        <translation>
            <numerusform>%n bevestiging</numerusform>
            <numerusform>%n bevestigingen</numerusform>
        </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, is nog niet met succes verspreid</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, verspreid via %n node</numerusform>
            <numerusform>, verspreid via %n nodes</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Nettobedrag</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>Transactie-ID</translation>
    </message>
    <message>
        <source>Generated coins must mature 60 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Gegenereerde munten moeten 60 blokken volgroeien voordat ze kunnen worden uitgegeven. Toen u dit blok genereerde, is het naar het netwerk verspreid om aan de blokketen te worden toegevoegd. Als het niet in de keten komt, verandert de status in &quot;niet geaccepteerd&quot; en kan het niet worden uitgegeven. Dit kan af en toe gebeuren als een andere node binnen enkele seconden na u een blok genereert.</translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction Details</source>
        <translation>Transactiedetails</translation>
    </message>
    <message>
        <source>This shows a detailed description of the transaction</source>
        <translation>Hier wordt een gedetailleerde beschrijving van de transactie getoond</translation>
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
        <translation>Type</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmations)</source>
        <translation>
            <numerusform>Bevestigd (%n bevestiging)</numerusform>
            <numerusform>Bevestigd (%n bevestigingen)</numerusform>
        </translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Open tot %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Open voor nog %n blok</numerusform>
            <numerusform>Open voor nog %n blokken</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Onbevestigd</translation>
    </message>
    <message>
        <source>Confirming (%1 of %2 recommended confirmations)</source>
        <translation>Wordt bevestigd (%1 van %2 aanbevolen bevestigingen)</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>In conflict</translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmations, will be available after %1)</source>
        <translation>
            <numerusform>Onvolgroeid (%n bevestiging, beschikbaar na %1)</numerusform>
            <numerusform>Onvolgroeid (%n bevestigingen, beschikbaar na %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Dit blok is door geen enkele andere node ontvangen en wordt waarschijnlijk niet geaccepteerd!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Gegenereerd maar niet geaccepteerd</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Gemijnd</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Verzonden aan</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Ontvangen met</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Ontvangen van</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Betaling aan uzelf</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(n.v.t.)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Transactiestatus. Houd de muis boven dit veld om het aantal bevestigingen te zien.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Datum en tijd waarop de transactie is ontvangen.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Type transactie.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Bestemmingsadres van de transactie.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Bedrag dat van het saldo is afgehaald of eraan is toegevoegd.</translation>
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
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Deze week</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Deze maand</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dit jaar</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Periode...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Ontvangen met</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Verzonden aan</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>Aan uzelf</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Gemijnd</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Voer een adres of label in om te zoeken</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Min. bedrag</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Adres kopiëren</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Label kopiëren</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Bedrag kopiëren</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Transactie-ID kopiëren</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Label bewerken</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Transactiedetails tonen</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Periode:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Betaling aan uzelf</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Transactiegegevens exporteren</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Kommagescheiden bestand (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bevestigd</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Fout bij exporteren</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Kan niet naar bestand %1 schrijven.</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Bezig met verzenden...</translation>
    </message>
</context>
<context>
    <name>tovrik-core</name>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Waarschuwing: Weinig schijfruimte!</translation>
    </message>
    <message>
        <source>Warning: The wallet database could not be written (%s). Free disk space, then restart: the database logs keep what was written before.</source>
        <translation>Waarschuwing: De portemonneedatabase kon niet worden geschreven (%s). Maak schijfruimte vrij en herstart: de databaselogs bewaren wat eerder is geschreven.</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Ongeldig bedrag voor -paytxfee=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Waarschuwing: -paytxfee is zeer hoog ingesteld! Dit is de transactievergoeding die u betaalt als u een transactie verzendt.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Ongeldig bedrag voor -mininput=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid value for %s: &apos;%s&apos; (a whole number from %lld to %lld)</source>
        <translation>Ongeldige waarde voor %s: &apos;%s&apos; (een geheel getal van %lld tot %lld)</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>Portemonnee %s staat buiten de gegevensmap %s.</translation>
    </message>
    <message>
        <source>Cannot write the lock file %s: %s</source>
        <translation>Kan het vergrendelingsbestand %s niet schrijven: %s</translation>
    </message>
    <message>
        <source>Cannot lock the lock file %s: %s</source>
        <translation>Kan het vergrendelingsbestand %s niet vergrendelen: %s</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  Quorvane is probably already running.</source>
        <translation>Kan de gegevensmap %s niet vergrendelen.  Quorvane draait waarschijnlijk al.</translation>
    </message>
    <message>
        <source>Salvage of %s failed</source>
        <translation>Redden van %s mislukt</translation>
    </message>
    <message>
        <source>%s corrupt, salvage failed</source>
        <translation>%s beschadigd, redden mislukt</translation>
    </message>
    <message>
        <source>no key could be recovered</source>
        <translation>er kon geen sleutel worden hersteld</translation>
    </message>
    <message>
        <source>no record could be recovered</source>
        <translation>er kon geen record worden hersteld</translation>
    </message>
    <message>
        <source>; the file is left as it was.</source>
        <translation>; het bestand blijft zoals het was.</translation>
    </message>
    <message>
        <source>Salvaged %u keys of %s (key records only).</source>
        <translation>%u sleutels uit %s gered (alleen sleutelrecords).</translation>
    </message>
    <message>
        <source>Warning: %s corrupt, data salvaged! %u of %u records recovered, %u of them keys.</source>
        <translation>Waarschuwing: %s beschadigd, gegevens gered! %u van %u records hersteld, waarvan %u sleutels.</translation>
    </message>
    <message>
        <source> %u key records could not be read and were dropped.</source>
        <translation> %u sleutelrecords konden niet worden gelezen en zijn verwijderd.</translation>
    </message>
    <message>
        <source> The file was damaged: records in the damaged part are lost.</source>
        <translation> Het bestand was beschadigd: records in het beschadigde deel zijn verloren.</translation>
    </message>
    <message>
        <source> Some records could not be stored and are lost.</source>
        <translation> Sommige records konden niet worden opgeslagen en zijn verloren.</translation>
    </message>
    <message>
        <source> Original %s saved as %s in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation> De oorspronkelijke %s is opgeslagen als %s in %s; als uw saldo of transacties onjuist zijn, moet u een back-up terugzetten.</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Integriteit van de database controleren...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Fout bij het initialiseren van de databaseomgeving %s! Om te herstellen: MAAK EEN BACK-UP VAN DIE MAP en verwijder daarna alles eruit behalve wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Onbekende -socks-proxyversie gevraagd: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>Onbekend netwerk opgegeven in -onlynet: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Ongeldig -proxy-adres: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Ongeldig -tor-adres: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>Kan het -bind-adres niet herleiden: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Kan op geen enkele poort luisteren. Gebruik -listen=0 als u dit wilt.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Kan het -externalip-adres niet herleiden: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Ongeldig bedrag voor -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Kan checkpoint niet ondertekenen, verkeerde checkpointkey?
</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Fout bij het laden van blkindex.dat</translation>
    </message>
    <message>
        <source>%s: the output is in debug.log; the node does not start with this option.</source>
        <translation>%s: de uitvoer staat in debug.log; met deze optie start de node niet.</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Blokindex laden...</translation>
    </message>
    <message>
        <source>A stop was requested while the block index loaded: the node does not start.</source>
        <translation>Er is een stop gevraagd tijdens het laden van de blokindex: de node start niet.</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Opnieuw scannen...</translation>
    </message>
    <message>
        <source>Warning: the wallet rescan stopped at a block that could not be read; transactions after it may be missing. See debug.log.</source>
        <translation>Waarschuwing: het opnieuw scannen van de portemonnee is gestopt bij een blok dat niet kon worden gelezen; latere transacties ontbreken mogelijk. Zie debug.log.</translation>
    </message>
    <message>
        <source>Zapping all transactions from wallet...</source>
        <translation>Alle transacties uit de portemonnee verwijderen...</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Fout bij het laden van wallet.dat: portemonnee beschadigd</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Portemonnee laden...</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Waarschuwing: fout bij het lezen van wallet.dat! Alle sleutels zijn correct gelezen, maar transactiegegevens of adresboekitems ontbreken mogelijk of zijn onjuist.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of Quorvane</source>
        <translation>Fout bij het laden van wallet.dat: de portemonnee vereist een nieuwere versie van Quorvane</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart Quorvane to complete</source>
        <translation>De portemonnee moest opnieuw worden geschreven: herstart Quorvane om dit te voltooien</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Fout bij het laden van wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Kan de portemonnee niet naar een oudere versie terugzetten</translation>
    </message>
    <message>
        <source>Cannot initialize keypool</source>
        <translation>Kan de sleutelpool niet initialiseren</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Kan het standaardadres niet schrijven</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Blokketengegevensbestand importeren.</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Bootstrap-bestand van de blokketen importeren.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Adressen laden...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Fout: kan de node niet starten</translation>
    </message>
    <message>
        <source>Cannot open the log file %s</source>
        <translation>Kan het logbestand %s niet openen</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Klaar met laden</translation>
    </message>
    <message>
        <source>Cannot use %s: %s</source>
        <translation>Kan %s niet gebruiken: %s</translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation>Fout: %s</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Opties voor het aanmaken van blokken:</translation>
    </message>
    <message>
        <source>SSL options: (see the Quorvane manual for SSL setup instructions)</source>
        <translation>SSL-opties: (zie de Quorvane-handleiding voor instructies voor het instellen van SSL)</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Dit hulpbericht</translation>
    </message>
    <message>
        <source>Specify configuration file (default: quorvane.conf)</source>
        <translation>Configuratiebestand opgeven (standaard: quorvane.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: quorvaned.pid)</source>
        <translation>PID-bestand opgeven (standaard: quorvaned.pid)</translation>
    </message>
    <message>
        <source>Specify data directory</source>
        <translation>Gegevensmap opgeven</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Portemonneebestand opgeven (binnen de gegevensmap)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Grootte van de databasecache in megabytes instellen (standaard: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Grootte van het databaselog op schijf in megabytes instellen (standaard: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Time-out voor verbindingen in milliseconden opgeven (standaard: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Verbinden via socks-proxy</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Te gebruiken versie van de socks-proxy kiezen (4-5, standaard: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Proxy gebruiken om verborgen Tor-diensten te bereiken (standaard: gelijk aan -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>DNS-opzoekingen toestaan voor -addnode, -seednode en -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 5757 or testnet: 15757)</source>
        <translation>Luisteren naar verbindingen op &lt;port&gt; (standaard: 5757 of testnet: 15757)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Maximaal &lt;n&gt; verbindingen met peers onderhouden (standaard: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Een node toevoegen om mee te verbinden en proberen de verbinding open te houden</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Alleen met de opgegeven node(s) verbinden</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Met een node verbinden om peeradressen op te halen en de verbinding verbreken</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Uw eigen publieke adres opgeven</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Alleen verbinden met nodes in netwerk &lt;net&gt; (IPv4, IPv6 of Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Eigen IP-adres ontdekken (standaard: 1 bij luisteren en zonder -externalip)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 (off)</source>
        <translation>Peers zoeken via Internet Relay Chat (standaard: 0 (uit)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Verbindingen van buitenaf accepteren (standaard: 1 zonder -proxy of -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Aan het opgegeven adres binden. Gebruik voor IPv6 de notatie [host]:poort</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Peers zoeken via DNS-opzoeking (standaard: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Uw munten staken om het netwerk te ondersteunen en beloningen te verdienen (standaard: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Tijd synchroniseren met andere nodes. Uitschakelen als de tijd van uw systeem nauwkeurig is, bijv. door synchronisatie met NTP (standaard: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Beleid voor checkpointsynchronisatie (standaard: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Drempel voor het verbreken van de verbinding met zich misdragende peers (standaard: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Aantal seconden dat zich misdragende peers niet opnieuw mogen verbinden (standaard: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Maximale ontvangstbuffer per verbinding, &lt;n&gt;*1000 bytes (standaard: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Maximale verzendbuffer per verbinding, &lt;n&gt;*1000 bytes (standaard: 1000)</translation>
    </message>
    <message>
        <source>Use UPnP to map the listening port (default: 1 when listening)</source>
        <translation>UPnP gebruiken om de luisterpoort toe te wijzen (standaard: 1 bij luisteren)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Blok- en adresdatabases loskoppelen. Verlengt de afsluittijd (standaard: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Vergoeding per KB die wordt toegevoegd aan transacties die u verzendt</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0.01)</source>
        <translation>Bij het aanmaken van transacties inputs negeren met een waarde lager dan deze (standaard: 0.01)</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Opdrachtregel- en JSON-RPC-opdrachten accepteren</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Het testnetwerk gebruiken</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Extra debuginformatie uitvoeren. Omvat alle andere -debug*-opties</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Extra netwerkdebuginformatie uitvoeren</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Debuguitvoer voorzien van een tijdstempel</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Het bestand debug.log verkleinen bij het starten van de client (standaard: 1 zonder -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Trace-/debuginformatie naar de console sturen in plaats van naar het bestand debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Gebruikersnaam voor JSON-RPC-verbindingen</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Wachtwoord voor JSON-RPC-verbindingen</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 5758 or testnet: 15758)</source>
        <translation>Luisteren naar JSON-RPC-verbindingen op &lt;port&gt; (standaard: 5758 of testnet: 15758)</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>JSON-RPC-verbindingen vanaf het opgegeven IP-adres toestaan</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt; (default: 127.0.0.1)</source>
        <translation>Opdrachten sturen naar de node op &lt;ip&gt; (standaard: 127.0.0.1)</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Opdracht uitvoeren wanneer het beste blok verandert (%s in cmd wordt vervangen door de blokhash)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Opdracht uitvoeren wanneer een portemonneetransactie verandert (%s in cmd wordt vervangen door de TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Bevestigingen vereisen voor wisselgeld (standaard: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Transactiescripts verplichten canonieke PUSH-operatoren te gebruiken (standaard: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Opdracht uitvoeren wanneer een relevante waarschuwing wordt ontvangen (%s in cmd wordt vervangen door het bericht)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Portemonnee bijwerken naar het nieuwste formaat</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Grootte van de sleutelpool instellen op &lt;n&gt; (standaard: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>De blokketen opnieuw scannen op ontbrekende portemonneetransacties</translation>
    </message>
    <message>
        <source>Clear list of orphaned wallet transactions (implies -rescan)</source>
        <translation>Lijst met verweesde portemonneetransacties wissen (omvat -rescan)</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Proberen privésleutels te herstellen uit een beschadigde wallet.dat</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Aantal blokken dat bij het opstarten wordt gecontroleerd (standaard: 2500, 0 = alle)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Hoe grondig de blokcontrole is (0-6, standaard: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Blokken importeren uit een extern bestand blk000?.dat</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Minimale blokgrootte in bytes instellen (standaard: 0)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 250000)</source>
        <translation>Maximale blokgrootte in bytes instellen (standaard: 250000)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Maximale grootte van transacties met hoge prioriteit/lage vergoeding in bytes instellen (standaard: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>OpenSSL (https) gebruiken voor JSON-RPC-verbindingen</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Servercertificaatbestand (standaard: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Privésleutel van de server (standaard: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Toegestane versleutelingsmethoden (standaard: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>WAARSCHUWING: Ongeldig checkpoint gevonden! De getoonde transacties zijn mogelijk niet juist! U moet mogelijk bijwerken of de ontwikkelaars inlichten.</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Waarschuwing: Deze versie is verouderd, bijwerken is vereist!</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>WAARSCHUWING: schending van gesynchroniseerd checkpoint gedetecteerd, maar overgeslagen!</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. Quorvane is probably already running.</source>
        <translation>Kan niet binden aan %s op deze computer. Quorvane draait waarschijnlijk al.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Kan niet binden aan %s op deze computer (bind gaf fout %d, %s)</translation>
    </message>
    <message>
        <source>Quorvane version</source>
        <translation>Quorvane-versie</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Gebruik:</translation>
    </message>
    <message>
        <source>Start Quorvane server</source>
        <translation>Quorvane-server starten</translation>
    </message>
    <message>
        <source>Send command to -server or quorvaned</source>
        <translation>Opdracht naar -server of quorvaned sturen</translation>
    </message>
    <message>
        <source>List commands</source>
        <translation>Opdrachten weergeven</translation>
    </message>
    <message>
        <source>Get help for a command</source>
        <translation>Hulp bij een opdracht krijgen</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>U moet rpcpassword=&lt;password&gt; instellen in het configuratiebestand:
%s
Als het bestand niet bestaat, maak het dan aan met bestandsrechten die alleen de eigenaar lezen toestaan.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Om de optie %s te gebruiken</translation>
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
        <translation>%s, u moet een rpcpassword instellen in het configuratiebestand:
 %s
Het wordt aanbevolen het volgende willekeurige wachtwoord te gebruiken:
rpcuser=quorvanerpc
rpcpassword=%s
(u hoeft dit wachtwoord niet te onthouden)
De gebruikersnaam en het wachtwoord MOGEN NIET gelijk zijn.
Als het bestand niet bestaat, maak het dan aan met bestandsrechten die alleen de eigenaar lezen toestaan.
Het wordt ook aanbevolen alertnotify in te stellen, zodat u op de hoogte wordt gebracht van problemen;
bijvoorbeeld: alertnotify=echo %%s | mail -s &quot;Quorvane Alert&quot; admin@foo.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Er is een fout opgetreden bij het instellen van RPC-poort %u om te luisteren via IPv6, terugvallen op IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Er is een fout opgetreden bij het instellen van RPC-poort %u om te luisteren via IPv4: %s</translation>
    </message>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong Quorvane will not work properly.</source>
        <translation>Waarschuwing: Controleer of de datum en tijd van uw computer juist zijn! Als uw klok verkeerd staat, werkt Quorvane niet goed.</translation>
    </message>
    <message>
        <source>Warning: The wallet file could not be rewritten after encryption; unencrypted keys may remain on disk.</source>
        <translation>Waarschuwing: Het portemonneebestand kon na de versleuteling niet opnieuw worden geschreven; er kunnen onversleutelde sleutels op de schijf achterblijven.</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Fout: Portemonnee vergrendeld, kan de transactie niet aanmaken  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Fout: Portemonnee alleen ontgrendeld voor staken, kan de transactie niet aanmaken.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Fout: Deze transactie vereist een transactievergoeding van minstens %s vanwege het bedrag, de complexiteit of het gebruik van recent ontvangen tegoeden  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Fout: Aanmaken van de transactie mislukt  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Bezig met verzenden...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Fout: De transactie is geweigerd.  Dit kan gebeuren als sommige munten in uw portemonnee al zijn uitgegeven, bijvoorbeeld als u een kopie van wallet.dat hebt gebruikt en de munten in de kopie zijn uitgegeven maar hier niet als uitgegeven zijn gemarkeerd.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Ongeldig bedrag</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Onvoldoende saldo</translation>
    </message>
    <message>
        <source>The wallet file %s is a symbolic link to %s, which leads to no file. Make that file available (is its volume mounted?) or remove the link.</source>
        <translation>Het portemonneebestand %s is een symbolische koppeling naar %s, die naar geen bestand leidt. Maak dat bestand beschikbaar (is het volume gekoppeld?) of verwijder de koppeling.</translation>
    </message>
    <message>
        <source>The block files in %s hold blocks, but the block index %s is missing or holds no chain: Quorvane does not start a new chain behind them.</source>
        <translation>De blokbestanden in %s bevatten blokken, maar de blokindex %s ontbreekt of bevat geen keten: Quorvane begint er geen nieuwe keten achter.</translation>
    </message>
    <message>
        <source>To start a new chain instead, move the block files out of the data directory.</source>
        <translation>Verplaats de blokbestanden uit de gegevensmap om in plaats daarvan een nieuwe keten te beginnen.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be read (%s). Quorvane has stopped validating blocks and transactions.</source>
        <translation>De blokindexdatabase %s kan niet worden gelezen (%s). Quorvane valideert geen blokken en transacties meer.</translation>
    </message>
    <message>
        <source>Warning: The block index database could not be written (%s). No block can be added until it can: free disk space or mend the disk, then restart.</source>
        <translation>Waarschuwing: De blokindexdatabase kon niet worden geschreven (%s). Er kan geen blok worden toegevoegd tot dat weer kan: maak schijfruimte vrij of herstel de schijf en herstart daarna.</translation>
    </message>
    <message>
        <source>Warning: the stored block %d in %s is damaged. The best chain ends at block %d until the blocks from there on have been fetched again from peers.</source>
        <translation>Waarschuwing: het opgeslagen blok %d in %s is beschadigd. De beste keten eindigt bij blok %d totdat de blokken vanaf daar opnieuw van peers zijn opgehaald.</translation>
    </message>
    <message>
        <source>To rebuild the index: make a new data directory, copy %s into it, run Quorvane once with -datadir=&lt;the new directory&gt;%s, then start it normally on the new directory.</source>
        <translation>Zo bouwt u de index opnieuw op: maak een nieuwe gegevensmap, kopieer %s erin, start Quorvane eenmaal met -datadir=&lt;de nieuwe map&gt;%s en start het daarna gewoon met de nieuwe map.</translation>
    </message>
    <message>
        <source>Warning: a block the wallet followed off the main chain could not be read; its spent coins may be marked wrongly. See debug.log.</source>
        <translation>Waarschuwing: een blok dat de portemonnee buiten de hoofdketen volgde kon niet worden gelezen; uitgegeven munten zijn mogelijk verkeerd gemarkeerd. Zie debug.log.</translation>
    </message>
    <message>
        <source>Cannot follow the symbolic links of the wallet file %s.</source>
        <translation>De symbolische koppelingen van het portemonneebestand %s kunnen niet worden gevolgd.</translation>
    </message>
    <message>
        <source> (%s leads to it)</source>
        <translation> (%s verwijst ernaar)</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on the wallet file %s%s: another process uses it. Quorvane is probably already running with this wallet.</source>
        <translation>Kan het portemonneebestand %s%s niet vergrendelen: een ander proces gebruikt het. Quorvane draait waarschijnlijk al met deze portemonnee.</translation>
    </message>
    <message>
        <source>Restore the wallet file from a backup.</source>
        <translation>Zet het portemonneebestand terug vanuit een back-up.</translation>
    </message>
    <message>
        <source>Restore the wallet file from a backup, or start once with -salvagewallet to recover the keys it still holds (the damaged file is kept beside it).</source>
        <translation>Zet het portemonneebestand terug vanuit een back-up, of start één keer met -salvagewallet om de sleutels te redden die het nog bevat (het beschadigde bestand wordt ernaast bewaard).</translation>
    </message>
    <message>
        <source>the disk is full: free space on it</source>
        <translation>de schijf is vol: maak er ruimte op vrij</translation>
    </message>
    <message>
        <source>the disk quota is used up: free space or raise the quota</source>
        <translation>het schijfquotum is op: maak ruimte vrij of verhoog het quotum</translation>
    </message>
    <message>
        <source>writing is not permitted: give the user that runs Quorvane write access to it</source>
        <translation>schrijven is niet toegestaan: geef de gebruiker die Quorvane uitvoert schrijfrechten</translation>
    </message>
    <message>
        <source>the file system is read-only: make it writable</source>
        <translation>het bestandssysteem is alleen-lezen: maak het beschrijfbaar</translation>
    </message>
    <message>
        <source>Cannot open the database environment in %s (%s), as %s, then start again. Remove no file: the database logs in %s may hold changes that are not yet in %s.</source>
        <translation>Kan de databaseomgeving in %s niet openen (%s), want %s, en start daarna opnieuw. Verwijder geen enkel bestand: de databaselogs in %s kunnen wijzigingen bevatten die nog niet in %s staan.</translation>
    </message>
    <message>
        <source>Removing the database logs in %s loses the changes they hold that are not yet in %s (keys, payments): keep the backup until the wallet shows all of them.</source>
        <translation>Wie de databaselogs in %s verwijdert, verliest de wijzigingen daarin die nog niet in %s staan (sleutels, betalingen): bewaar de back-up tot de portemonnee ze allemaal toont.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: %s</source>
        <translation>Fout bij het laden van wallet.dat: %s</translation>
    </message>
    <message>
        <source>Warning: The wallet could not record the changes of %u of its transactions (%s). It keeps them in memory and writes them once the disk takes writes again; free disk space, then restart: the restart rescans the blocks they came from.</source>
        <translation>Waarschuwing: de portemonnee kon de wijzigingen van %u van haar transacties niet vastleggen (%s). Ze houdt ze in het geheugen en schrijft ze zodra de schijf weer schrijfopdrachten aanneemt; maak schijfruimte vrij en herstart: de herstart doorzoekt de blokken waaruit ze komen opnieuw.</translation>
    </message>
    <message>
        <source>%s cannot be opened for writing (%s): give the user that runs Quorvane write access to it, or put it where it can be written.</source>
        <translation>%s kan niet worden geopend om te schrijven (%s): geef de gebruiker die Quorvane uitvoert schrijfrechten, of zet het op een plek waar het kan worden geschreven.</translation>
        <source>Error: The payment needs too many inputs; send a smaller amount or consolidate your coins first.</source>
        <translation>Fout: de betaling heeft te veel inputs nodig; verstuur een kleiner bedrag of voeg eerst uw munten samen.</translation>
    </message>
</context>
</TS>
