<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvane® Qt Wallet</source>
        <translation>O Quorvane® Qt Wallet</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quorvane® Core - Wallet&lt;/b&gt; version</source>
        <translation>&lt;b&gt;Quorvane® Core – portfel&lt;/b&gt;, wersja</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright © 2014-2025 The Quorvane developers&lt;/p&gt;
&lt;p&gt;Quorvane® and the Quorvane logo are trademarks of the Quorvane developers.&lt;/p&gt;
&lt;p&gt;For help and support visit &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;color:#4fd998; text-decoration:underline;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;
&lt;p&gt;This is experimental software.&lt;/p&gt;
&lt;p&gt;Distributed under the MIT software license, see the accompanying file COPYING or https://opensource.org/licenses/MIT.&lt;/p&gt;
&lt;p&gt;This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit (https://www.openssl.org/), the secp256k1 library of elliptic-curve cryptography and the miniupnpc library of UPnP port mapping written by Thomas Bernard.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright © 2014-2025 Deweloperzy Quorvane&lt;/p&gt;
&lt;p&gt;Quorvane® i logo Quorvane są znakami towarowymi deweloperów Quorvane.&lt;/p&gt;
&lt;p&gt;Pomoc i wsparcie: &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;color:#4fd998; text-decoration:underline;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;
&lt;p&gt;To jest oprogramowanie eksperymentalne.&lt;/p&gt;
&lt;p&gt;Rozpowszechniane na licencji MIT, zobacz dołączony plik COPYING lub https://opensource.org/licenses/MIT.&lt;/p&gt;
&lt;p&gt;Ten produkt zawiera oprogramowanie opracowane przez OpenSSL Project do użytku w OpenSSL Toolkit (https://www.openssl.org/), bibliotekę kryptografii krzywych eliptycznych secp256k1 oraz bibliotekę przekierowania portów UPnP miniupnpc autorstwa Thomasa Bernarda.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Kopiuj e&amp;tykietę</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edytuj</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Książka adresowa</translation>
    </message>
    <message>
        <source>These are your Quorvane addresses for receiving. You may want to give a different one to each sender or source so you can keep track of how and from whom you received each transaction. You can visit </source>
        <translation>To są Twoje adresy Quorvane do odbierania płatności. Możesz podać każdemu nadawcy lub źródłu inny adres, aby śledzić, jak i od kogo otrzymałeś każdą transakcję. Odwiedź </translation>
    </message>
    <message>
        <source> to gain familiarity with receiving Quorvane.</source>
        <translation> , aby dowiedzieć się więcej o odbieraniu Quorvane.</translation>
    </message>
    <message>
        <source>Double-click to edit Quorvane account address or label</source>
        <translation>Kliknij dwukrotnie, aby edytować adres lub etykietę Quorvane</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Nowy adres</translation>
    </message>
    <message>
        <source>Create a new Quorvane account address</source>
        <translation>Utwórz nowy adres Quorvane</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Kopiuj adres</translation>
    </message>
    <message>
        <source>Copy the currently selected Quorvane account address to the system clipboard</source>
        <translation>Skopiuj zaznaczony adres Quorvane do schowka systemowego</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Pokaż kod &amp;QR</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Podpisz &amp;wiadomość</translation>
    </message>
    <message>
        <source>Sign a message to prove you own an Quorvane account address</source>
        <translation>Podpisz wiadomość, aby udowodnić, że jesteś właścicielem adresu Quorvane</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Zweryfikuj wiadomość</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified Quorvane account address</source>
        <translation>Zweryfikuj wiadomość, aby upewnić się, że została podpisana wskazanym adresem Quorvane</translation>
    </message>
    <message>
        <source>&amp;Stake For Charity</source>
        <translation>Staking na &amp;cele charytatywne</translation>
    </message>
    <message>
        <source>Stake for charity</source>
        <translation>Staking na cele charytatywne</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>U&amp;suń</translation>
    </message>
    <message>
        <source>Delete the currently selected Quorvane account address from the list</source>
        <translation>Usuń zaznaczony adres Quorvane z listy</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Eksportuj książkę adresową</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Plik CSV (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Błąd eksportu</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Nie można zapisać do pliku %1.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(bez etykiety)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Enter your Quorvane password :</source>
        <translation>Podaj hasło Quorvane:</translation>
    </message>
    <message>
        <source>New Quorvane password :</source>
        <translation>Nowe hasło Quorvane:</translation>
    </message>
    <message>
        <source>Repeat new Quorvane password :</source>
        <translation>Powtórz nowe hasło Quorvane:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Serves to disable sending Quorvane if your OS account is compromised.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Blokuje wysyłanie Quorvane, jeśli Twoje konto w systemie zostało przejęte.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlock for staking only (not sending).</source>
        <translation>Odblokuj tylko do stakingu (bez wysyłania).</translation>
    </message>
    <message>
        <source>Enter the new password for your Quorvane.&lt;br/&gt;Please use a password of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Podaj nowe hasło do portfela Quorvane.&lt;br/&gt;Użyj hasła złożonego z &lt;b&gt;co najmniej 10 losowych znaków&lt;/b&gt; lub &lt;b&gt;co najmniej ośmiu słów&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt your Quorvane</source>
        <translation>Zaszyfruj portfel Quorvane</translation>
    </message>
    <message>
        <source>This operation needs your password to unlock your Quorvane.</source>
        <translation>Ta operacja wymaga hasła, aby odblokować portfel Quorvane.</translation>
    </message>
    <message>
        <source>Unlock your Quorvane</source>
        <translation>Odblokuj portfel Quorvane</translation>
    </message>
    <message>
        <source>Change your Quorvane password</source>
        <translation>Zmień hasło Quorvane</translation>
    </message>
    <message>
        <source>Enter the old and new password for your Quorvane.</source>
        <translation>Podaj stare i nowe hasło do portfela Quorvane.</translation>
    </message>
    <message>
        <source>Confirm Quorvane encryption</source>
        <translation>Potwierdź szyfrowanie portfela Quorvane</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your Quorvane and lose your password, you will &lt;b&gt;LOSE ALL OF YOUR QUORVANE&lt;/b&gt;!</source>
        <translation>Uwaga: jeśli zaszyfrujesz portfel Quorvane i zgubisz hasło, &lt;b&gt;STRACISZ WSZYSTKIE SWOJE QUORVANE&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your Quorvane?</source>
        <translation>Czy na pewno chcesz zaszyfrować portfel Quorvane?</translation>
    </message>
    <message>
        <source>Quorvane encryption failed</source>
        <translation>Szyfrowanie portfela Quorvane nie powiodło się</translation>
    </message>
    <message>
        <source>The supplied passwords do not match.</source>
        <translation>Podane hasła nie są zgodne.</translation>
    </message>
    <message>
        <source>Quorvane encrypted</source>
        <translation>Portfel Quorvane zaszyfrowany</translation>
    </message>
    <message>
        <source>Quorvane will close now to finish the encryption process. Remember that encrypting your Quorvane cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>Quorvane zostanie teraz zamknięty, aby dokończyć szyfrowanie. Pamiętaj, że zaszyfrowanie portfela Quorvane nie chroni w pełni Twoich monet przed kradzieżą przez złośliwe oprogramowanie na Twoim komputerze.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet.dat file should be replaced with the newly generated, encrypted wallet.dat file. </source>
        <translation>WAŻNE: wszystkie wcześniejsze kopie zapasowe pliku wallet.dat należy zastąpić nowo utworzonym, zaszyfrowanym plikiem wallet.dat. </translation>
    </message>
    <message>
        <source>Quorvane encryption failed due to an internal error. Your wallet.dat was not encrypted.</source>
        <translation>Szyfrowanie portfela Quorvane nie powiodło się z powodu błędu wewnętrznego. Twój plik wallet.dat nie został zaszyfrowany.</translation>
    </message>
    <message>
        <source>Quorvane unlock failed</source>
        <translation>Odblokowanie portfela Quorvane nie powiodło się</translation>
    </message>
    <message>
        <source>The password entered for your Quorvane decryption was incorrect.</source>
        <translation>Hasło podane do odszyfrowania portfela Quorvane jest nieprawidłowe.</translation>
    </message>
    <message>
        <source>Quorvane password was successfully changed.</source>
        <translation>Hasło Quorvane zostało pomyślnie zmienione.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Uwaga: włączony jest Caps Lock!</translation>
    </message>
    <message>
        <source>These older copies of the wallet in the data directory still hold its keys unencrypted: %1.</source>
        <translation>Te starsze kopie portfela w katalogu danych nadal przechowują jego klucze niezaszyfrowane: %1.</translation>
    </message>
    <message>
        <source>The wallet file could not be written (%1), as when the disk is full. The password is not changed: the old one stays in force. Free disk space, then try again.</source>
        <translation>Nie udało się zapisać pliku portfela (%1), jak przy pełnym dysku. Hasło nie zostało zmienione: obowiązuje stare. Zwolnij miejsce na dysku i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>QLabel { color: #266C3F; }
</source>
        <translation>QLabel { color: #266C3F; }
</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Przejdź do bloku</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Wysokość bloku:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Hash bloku:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Korzeń Merkle:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>nNonce bloku:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>nBits bloku:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Znacznik czasu bloku:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Trudność bloku:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Block Hashrate:</source>
        <translation>Hashrate bloku:</translation>
    </message>
    <message>
        <source>0000 KH/s</source>
        <translation>0000 KH/s</translation>
    </message>
    <message>
        <source>TX Information</source>
        <translation>Informacje o transakcji</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>ID transakcji:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Suma wyjść:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Opłaty:</translation>
    </message>
    <message>
        <source>For more detailed information,&lt;br /&gt;please visit &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#000000;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;</source>
        <translation>Więcej szczegółów:&lt;br /&gt;&lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#000000;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No such transaction</source>
        <translation>Nie ma takiej transakcji</translation>
    </message>
    <message>
        <source>Not a transaction ID</source>
        <translation>To nie jest identyfikator transakcji</translation>
    </message>
    <message>
        <source>Unknown: an input&apos;s transaction is not found</source>
        <translation>Nieznane: nie znaleziono transakcji jednego z wejść</translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Alert sieciowy</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Kontrola monet</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Liczba:</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bajty:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Kwota:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorytet:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Opłata:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Niskie wyjście:</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Po opłacie:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Reszta:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>Zaznacz/odznacz wszystko</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Widok drzewa</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Widok listy</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Potwierdzenia</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Potwierdzona</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorytet</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopiuj adres</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopiuj etykietę</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopiuj kwotę</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopiuj ID transakcji</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopiuj liczbę</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopiuj opłatę</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopiuj kwotę po opłacie</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopiuj bajty</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopiuj priorytet</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopiuj niskie wyjście</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopiuj resztę</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>najwyższy</translation>
    </message>
    <message>
        <source>high</source>
        <translation>wysoki</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>średnio wysoki</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>średni</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>średnio niski</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niski</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>najniższy</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Ta etykieta zmienia kolor na czerwony, jeśli rozmiar transakcji przekracza 10000 bajtów.

 Oznacza to, że wymagana jest opłata co najmniej %1 za kB.

 Może się różnić o +/- 1 bajt na każde wejście.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Transakcje o wyższym priorytecie mają większą szansę trafić do bloku.

Ta etykieta zmienia kolor na czerwony, jeśli priorytet jest niższy niż „średni”.

 Oznacza to, że wymagana jest opłata co najmniej %1 za kB.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Ta etykieta zmienia kolor na czerwony, jeśli którykolwiek odbiorca otrzymuje kwotę mniejszą niż %1.

 Oznacza to, że wymagana jest opłata co najmniej %2. 

 Kwoty poniżej 0,546 minimalnej opłaty przekazania są pokazywane jako DUST (pył).</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Ta etykieta zmienia kolor na czerwony, jeśli reszta jest mniejsza niż %1.

 Oznacza to, że wymagana jest opłata co najmniej %2.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(bez etykiety)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(reszta)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>reszta z %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>New receiving address</source>
        <translation>Nowy adres odbiorczy</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Nowy adres wysyłkowy</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Edytuj adres odbiorczy</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Edytuj adres wysyłkowy</translation>
    </message>
    <message>
        <source>Edit Address</source>
        <translation>Edytuj adres</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Etykieta</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>Etykieta powiązana z tym wpisem książki adresowej</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adres</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>Adres powiązany z tym wpisem książki adresowej. Można go zmieniać tylko dla adresów wysyłkowych.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid Quorvane address.</source>
        <translation>Podany adres „%1” nie jest prawidłowym adresem Quorvane.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>Podany adres „%1” jest już w książce adresowej.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Nie można odblokować portfela.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Nie udało się wygenerować nowego klucza.</translation>
    </message>
</context>
<context>
    <name>GUIUtil::HelpMessageBox</name>
    <message>
        <source>version</source>
        <translation>wersja</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Użycie:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>opcje wiersza poleceń</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Opcje interfejsu</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Uruchamiaj zminimalizowany</translation>
    </message>
    <message>
        <source>Quorvane-Qt</source>
        <translation>Quorvane-Qt</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Ustaw język, na przykład „de_DE” (domyślnie: język systemu)</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Pokazuj ekran powitalny przy starcie (domyślnie: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Główne</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 0.0001 recommended.</source>
        <translation>Opcjonalna opłata transakcyjna za kB, która pomaga szybko przetworzyć Twoje transakcje. Większość transakcji ma 1 kB. Zalecana opłata: 0,0001.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Płać opłatę &amp;transakcyjną</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>Zarezerwowana kwota nie bierze udziału w stakingu, więc można ją wydać w każdej chwili.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Rezerwa</translation>
    </message>
    <message>
        <source>Automatically start Quorvane after logging in to the system.</source>
        <translation>Automatycznie uruchamiaj Quorvane po zalogowaniu do systemu.</translation>
    </message>
    <message>
        <source>&amp;Start Quorvane on system login</source>
        <translation>&amp;Uruchamiaj Quorvane po zalogowaniu</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Odłączaj bazy danych bloków i adresów przy zamykaniu. Można je wtedy przenieść do innego katalogu danych, ale zamykanie trwa dłużej. Portfel jest odłączany zawsze.</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Sieć</translation>
    </message>
    <message>
        <source>Automatically open the Quorvane client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Automatycznie otwórz port klienta Quorvane na routerze. Działa tylko wtedy, gdy router obsługuje UPnP i ta funkcja jest włączona.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Mapuj port przez &amp;UPnP</translation>
    </message>
    <message>
        <source>Connect to the Quorvane network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Łącz się z siecią Quorvane przez proxy SOCKS (np. przy łączeniu przez Tor).</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>&amp;IP proxy:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>Adres IP proxy (np. 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Port proxy (np. 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>W&amp;ersja SOCKS:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>Wersja SOCKS proxy (np. 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Po zminimalizowaniu okna pokazuj tylko ikonę w zasobniku.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>&amp;Minimalizuj do zasobnika zamiast na pasek zadań</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Minimalizuj zamiast zamykać aplikację po zamknięciu okna. Gdy ta opcja jest włączona, aplikacja zostanie zamknięta dopiero po wybraniu „Zakończ” z menu.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>M&amp;inimalizuj przy zamknięciu</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Wyświetlanie</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>&amp;Język interfejsu:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting Quorvane.</source>
        <translation>Tutaj można ustawić język interfejsu. Ustawienie zacznie obowiązywać po ponownym uruchomieniu Quorvane.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>Jed&amp;nostka kwot:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Wybierz domyślną jednostkę pokazywaną w interfejsie i przy wysyłaniu monet.</translation>
    </message>
    <message>
        <source>Whether to show Quorvane addresses in the transaction list or not.</source>
        <translation>Czy pokazywać adresy Quorvane na liście transakcji.</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Czy pokazywać funkcje kontroli monet.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Zastosuj</translation>
    </message>
    <message>
        <source>default</source>
        <translation>domyślny</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting Quorvane.</source>
        <translation>To ustawienie zacznie obowiązywać po ponownym uruchomieniu Quorvane.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>Podany adres proxy jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>The supplied proxy port is invalid.</source>
        <translation>Podany port proxy jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>English</source>
        <comment>the name of this translation&apos;s language, written in that language</comment>
        <translation>Polski</translation>
    </message>
    <message>
        <source>De&amp;tach databases at shutdown</source>
        <translation>O&amp;dłączaj bazy danych przy zamykaniu</translation>
    </message>
    <message>
        <source>Connect &amp;through SOCKS proxy:</source>
        <translation>&amp;Łącz przez proxy SOCKS:</translation>
    </message>
    <message>
        <source>Display addresses in &amp;transaction list</source>
        <translation>&amp;Pokazuj adresy na liście transakcji</translation>
    </message>
    <message>
        <source>Display coin control &amp;features (experts only!)</source>
        <translation>Pokazuj &amp;kontrolę monet (dla ekspertów!)</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>out of sync</source>
        <translation>brak synchronizacji</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Quorvane Balance&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Twoje saldo Quorvane&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The displayed information may be out of date.&lt;br /&gt; Your software automatically synchronizes with the Quorvane network,&lt;br /&gt; but this process has not completed yet. Please be patient while it does.</source>
        <translation>Wyświetlane informacje mogą być nieaktualne.&lt;br /&gt; Program automatycznie synchronizuje się z siecią Quorvane,&lt;br /&gt; ale ten proces jeszcze się nie zakończył. Prosimy o cierpliwość.</translation>
    </message>
    <message>
        <source>Your current spendable Quorvane balance</source>
        <translation>Twoje obecne dostępne saldo Quorvane</translation>
    </message>
    <message>
        <source>Total of Quorvane that are presently locked earning network rewards 
 and do not yet count toward your spendable balance</source>
        <translation>Suma Quorvane zablokowanych obecnie w stakingu dla nagród sieciowych, 
 która nie wlicza się jeszcze do dostępnego salda</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured 
 and do not count towards your spendable balance</source>
        <translation>Wykopane saldo, które jeszcze nie dojrzało 
 i nie wlicza się do dostępnego salda</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed 
 and do not yet count toward the spendable balance</source>
        <translation>Suma transakcji, które nie zostały jeszcze potwierdzone 
 i nie wliczają się jeszcze do dostępnego salda</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Niedojrzałe:</translation>
    </message>
    <message>
        <source>Your current total Quorvane balance</source>
        <translation>Twoje obecne łączne saldo Quorvane</translation>
    </message>
    <message>
        <source>Spendable:</source>
        <translation>Dostępne:</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>Stake:</translation>
    </message>
    <message>
        <source>Unconfirmed:</source>
        <translation>Niepotwierdzone:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed  
 and do not yet count toward the spendable balance</source>
        <translation>Suma transakcji, które nie zostały jeszcze potwierdzone  
 i nie wliczają się jeszcze do dostępnego salda</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Razem:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Recent Transactions&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ostatnie transakcje&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The displayed information may be out of date.&lt;br /&gt;Your software automatically synchronizes with the Quorvane network after a connection is established,&lt;br /&gt; but this process has not completed yet. Please be patient while it does.</source>
        <translation>Wyświetlane informacje mogą być nieaktualne.&lt;br /&gt;Program automatycznie synchronizuje się z siecią Quorvane po nawiązaniu połączenia,&lt;br /&gt; ale ten proces jeszcze się nie zakończył. Prosimy o cierpliwość.</translation>
    </message>
    <message>
        <source>Quorvane not encrypted</source>
        <translation>Portfel Quorvane nie jest zaszyfrowany</translation>
    </message>
    <message>
        <source>Click &apos;Settings&apos; then &apos;Encrypt your Quorvane&apos; in the menu bar to encrypt.</source>
        <translation>Aby zaszyfrować, wybierz na pasku menu „Ustawienia”, a potem „Zaszyfruj portfel Quorvane”.</translation>
    </message>
    <message>
        <source>Unlock your Quorvane</source>
        <translation>Odblokuj portfel Quorvane</translation>
    </message>
    <message>
        <source>Unlock and send transactions will automatically be signed without again prompting for your password until locked or closed. &lt;br /&gt;You will be mining to earn network rewards if you have any mature balance. &lt;br /&gt;Automatic donation of network rewards will be possible, if enabled under &apos;Charity&apos;.</source>
        <translation>Po odblokowaniu wysyłane transakcje będą podpisywane automatycznie, bez ponownego pytania o hasło, aż do zablokowania lub zamknięcia portfela. &lt;br /&gt;Jeśli masz dojrzałe saldo, będziesz wydobywać i zdobywać nagrody sieciowe. &lt;br /&gt;Automatyczne przekazywanie nagród sieciowych będzie możliwe, jeśli włączysz je na karcie „Dobroczynność”.</translation>
    </message>
    <message>
        <source>Unlock and send transactions will automatically be signed without again prompting for your password until locked or closed. &lt;br /&gt;You will be mining to earn network rewards if you have any mature balance. &lt;br /&gt;Brevalune donations of network rewards will be possible, if enabled under &apos;Charity.&apos;</source>
        <translation>Po odblokowaniu wysyłane transakcje będą podpisywane automatycznie, bez ponownego pytania o hasło, aż do zablokowania lub zamknięcia portfela. &lt;br /&gt;Jeśli masz dojrzałe saldo, będziesz wydobywać i zdobywać nagrody sieciowe. &lt;br /&gt;Przekazywanie nagród sieciowych przez Brevalune będzie możliwe, jeśli włączysz je na karcie „Dobroczynność”.</translation>
    </message>
    <message>
        <source>Lock your Quorvane</source>
        <translation>Zablokuj portfel Quorvane</translation>
    </message>
    <message>
        <source>Lock and send transactions will prompt you for your passowrd. &lt;br /&gt;You will not earn network rewards while locked and can not automatically donate them.</source>
        <translation>Po zablokowaniu wysyłanie transakcji będzie wymagać hasła. &lt;br /&gt;Gdy portfel jest zablokowany, nie zdobywasz nagród sieciowych i nie możesz ich automatycznie przekazywać.</translation>
    </message>
    <message>
        <source>Lock and send transactions will prompt you for your passowrd. &lt;br /&gt;You will not earn network rewards while locked and can not automatically donate them with Brevalune.</source>
        <translation>Po zablokowaniu wysyłanie transakcji będzie wymagać hasła. &lt;br /&gt;Gdy portfel jest zablokowany, nie zdobywasz nagród sieciowych i nie możesz ich automatycznie przekazywać przez Brevalune.</translation>
    </message>
    <message>
        <source>Please wait and allow more peers to connect</source>
        <translation>Poczekaj, aż połączy się więcej peerów</translation>
    </message>
    <message>
        <source>Please wait and allow a stronger connection to the Quorvane network.</source>
        <translation>Poczekaj na silniejsze połączenie z siecią Quorvane.</translation>
    </message>
    <message>
        <source>Please wait and allow full sync</source>
        <translation>Poczekaj na pełną synchronizację</translation>
    </message>
    <message>
        <source>Full network synchronization can take a long time. &lt;br /&gt;Please allow this software to run as often as possible and finish the process.</source>
        <translation>Pełna synchronizacja z siecią może długo potrwać. &lt;br /&gt;Uruchamiaj ten program jak najczęściej, aby mógł ją dokończyć.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>not an https address: %1</source>
        <translation>to nie jest adres https: %1</translation>
    </message>
    <message>
        <source>no reply within %1 seconds</source>
        <translation>brak odpowiedzi w ciągu %1 s</translation>
    </message>
    <message>
        <source>reply larger than %1 bytes</source>
        <translation>odpowiedź większa niż %1 bajtów</translation>
    </message>
</context>
<context>
    <name>RPCConsole</name>
    <message>
        <source>Quorvane - Debug window</source>
        <translation>Quorvane – okno debugowania</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>B/D</translation>
    </message>
    <message>
        <source>Quorvane Core Wallet</source>
        <translation>Portfel Quorvane Core</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nazwa klienta</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Wersja klienta</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Wersja OpenSSL</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Data kompilacji</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Czas uruchomienia</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Liczba połączeń</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>W sieci testowej</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Łańcuch bloków</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Bieżąca liczba bloków</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Szacowana liczba bloków</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Czas ostatniego bloku</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Plik dziennika debugowania</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Open the Quorvane debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Otwórz plik dziennika debugowania Quorvane z bieżącego katalogu danych. W przypadku dużych plików może to potrwać kilka sekund.</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Opcje wiersza poleceń</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Pokaż</translation>
    </message>
    <message>
        <source>Show the Quorvane-Qt help message to get a list with possible Quorvane command-line options.</source>
        <translation>Pokaż pomoc Quorvane-Qt z listą dostępnych opcji wiersza poleceń Quorvane.</translation>
    </message>
    <message>
        <source> &amp;Information </source>
        <translation> &amp;Informacje </translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Wyczyść konsolę</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Konsola</translation>
    </message>
    <message>
        <source>Welcome to the Quorvane RPC console.</source>
        <translation>Witaj w konsoli RPC Quorvane.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Używaj strzałek w górę i w dół, aby przeglądać historię, oraz &lt;b&gt;Ctrl-L&lt;/b&gt;, aby wyczyścić ekran.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Wpisz &lt;b&gt;help&lt;/b&gt;, aby zobaczyć listę dostępnych poleceń.</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Wyślij monety</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Funkcje kontroli monet</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Wejścia...</translation>
    </message>
    <message>
        <source>automatically selected</source>
        <translation>wybrane automatycznie</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Niewystarczające środki!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Liczba:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bajty:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Kwota:</translation>
    </message>
    <message>
        <source>0.00 QRV</source>
        <translation>0.00 QRV</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorytet:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>średni</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Opłata:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Niskie wyjście:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Po opłacie:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Reszta</translation>
    </message>
    <message>
        <source>custom change address</source>
        <translation>własny adres reszty</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Wyślij do wielu odbiorców naraz</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Dodaj &amp;odbiorcę</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Usuń wszystkie pola transakcji</translation>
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
        <translation>Potwierdź wysłanie</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>Wyśl&amp;ij</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Podaj adres Quorvane (np. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopiuj liczbę</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopiuj kwotę</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopiuj opłatę</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopiuj kwotę po opłacie</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopiuj bajty</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopiuj priorytet</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopiuj niskie wyjście</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopiuj resztę</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; do %2 (%3)</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Czy na pewno chcesz wysłać %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>The change goes to %1, an address this wallet does not own.</source>
        <translation>Reszta trafi na %1 – adres, który nie należy do tego portfela.</translation>
    </message>
    <message>
        <source>Confirm Send Quorvane</source>
        <translation>Potwierdź wysłanie Quorvane</translation>
    </message>
    <message>
        <source>Confirm custom change address</source>
        <translation>Potwierdź własny adres reszty</translation>
    </message>
    <message>
        <source>The change of this payment goes to %1, which is not an address of this wallet: whoever holds its key receives it. Send the change there?</source>
        <translation>Reszta z tej płatności trafi na %1, który nie jest adresem tego portfela: otrzyma ją ten, kto ma jego klucz. Wysłać tam resztę?</translation>
    </message>
    <message>
        <source>Send Quorvane</source>
        <translation>Wyślij Quorvane</translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>Kwota do zapłaty musi być większa od 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>Adres odbiorcy jest nieprawidłowy, sprawdź go ponownie.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>Kwota przekracza Twoje saldo.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>Łączna kwota z opłatą transakcyjną %1 przekracza Twoje saldo.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Znaleziono powtórzony adres: w jednej operacji wysyłania można wysłać na każdy adres tylko raz.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Błąd: nie udało się utworzyć transakcji.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Błąd: transakcja została odrzucona. Może się tak zdarzyć, jeśli część monet w portfelu została już wydana, np. gdy użyto kopii wallet.dat i monety wydano w kopii, ale nie oznaczono ich tutaj jako wydanych.</translation>
    </message>
    <message>
        <source>WARNING: Invalid Quorvane address</source>
        <translation>OSTRZEŻENIE: nieprawidłowy adres Quorvane</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(bez etykiety)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>OSTRZEŻENIE: nieznany adres reszty</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>Wyczyść &amp;wszystko</translation>
    </message>
    <message>
        <source>Error: The payment needs too many inputs; send a smaller amount or consolidate your coins first.</source>
        <translation>Błąd: płatność wymaga zbyt wielu wejść; wyślij mniejszą kwotę lub najpierw scal swoje monety.</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pay To:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zapłać do:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The Quorvane address to send the payment to  (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Adres Quorvane, na który ma trafić płatność (np. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Wybierz adres z książki adresowej</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Wklej adres ze schowka</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Usuń tego odbiorcę</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Label:&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Etykieta:&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Podaj etykietę tego adresu, aby dodać go do książki adresowej</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kwota:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Podaj adres Quorvane (np. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Podpisy – podpisz / zweryfikuj wiadomość</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>Po&amp;dpisz wiadomość</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Możesz podpisywać wiadomości swoimi adresami, aby udowodnić, że jesteś ich właścicielem. Uważaj, aby nie podpisywać niczego niejasnego, bo ataki phishingowe mogą próbować nakłonić Cię do podpisania przekazania Twojej tożsamości. Podpisuj tylko w pełni szczegółowe oświadczenia, z którymi się zgadzasz.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Adres, którym zostanie podpisana wiadomość (np. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Wybierz adres z książki adresowej</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Wklej adres ze schowka</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Wpisz tutaj wiadomość, którą chcesz podpisać</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Skopiuj bieżący podpis do schowka systemowego</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this Quorvane address</source>
        <translation>Podpisz wiadomość, aby udowodnić, że jesteś właścicielem tego adresu Quorvane</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Wyczyść wszystkie pola podpisywania wiadomości</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Zweryfikuj wiadomość</translation>
    </message>
    <message>
        <source>Enter the signing Quorvane address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Podaj poniżej adres Quorvane podpisującego, wiadomość (dokładnie skopiuj znaki nowego wiersza, spacje, tabulatory itp.) i podpis, aby zweryfikować wiadomość. Nie wyczytuj z podpisu więcej, niż zawiera sama podpisana wiadomość, aby nie dać się oszukać atakiem typu man-in-the-middle.</translation>
    </message>
    <message>
        <source>The account address the message was signed with (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Adres, którym podpisano wiadomość (np. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified Quorvane account address</source>
        <translation>Zweryfikuj wiadomość, aby upewnić się, że została podpisana wskazanym adresem Quorvane</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Wyczyść wszystkie pola weryfikacji wiadomości</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Podaj adres Quorvane (np. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Kliknij „Podpisz wiadomość”, aby wygenerować podpis</translation>
    </message>
    <message>
        <source>Enter Quorvane signature</source>
        <translation>Podaj podpis Quorvane</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>Podany adres jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>Podany adres nie odpowiada żadnemu kluczowi.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Sprawdź adres i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Odblokowanie portfela zostało anulowane.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>Klucz prywatny dla podanego adresu jest niedostępny.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Podpisanie wiadomości nie powiodło się.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Podpisano.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>Nie można zdekodować podpisu.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Sprawdź podpis i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>Podpis nie pasuje do skrótu wiadomości.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Weryfikacja wiadomości nie powiodła się.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Wiadomość zweryfikowana.</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Podpisz wiado&amp;mość</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>Wyczyść &amp;wszystko</translation>
    </message>
    <message>
        <source>Verify &amp;Message</source>
        <translation>Zweryfikuj wiado&amp;mość</translation>
    </message>
</context>
<context>
    <name>StakeForCharityDialog</name>
    <message>
        <source>Stake For Charity</source>
        <translation>Staking na cele charytatywne</translation>
    </message>
    <message>
        <source>Percentage of your network rewards (stake rewards) to send</source>
        <translation>Procent Twoich nagród sieciowych (nagród za staking) do przekazania</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span&gt;Percentage to give:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span&gt;Procent do przekazania:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Minimum amount to send</source>
        <translation>Minimalna kwota do wysłania</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Minimum Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kwota minimalna:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum amount to send</source>
        <translation>Maksymalna kwota do wysłania</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Maximum Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kwota maksymalna:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter whole numbers 1 - 100</source>
        <translation>Podaj liczbę całkowitą od 1 do 100</translation>
    </message>
    <message>
        <source>Account address to send percentage of network rewards to</source>
        <translation>Adres, na który ma trafiać procent nagród sieciowych</translation>
    </message>
    <message>
        <source>                                    Charity Select:</source>
        <translation>                                    Wybór organizacji:</translation>
    </message>
    <message>
        <source>Select an Quorvane Orvalith™ or select &apos;Manual Address Entry&apos; to enter any Quorvane address.</source>
        <translation>Wybierz Quorvane Orvalith™ lub „Wpisz adres ręcznie”, aby podać dowolny adres Quorvane.</translation>
    </message>
    <message>
        <source>Manual Address Entry</source>
        <translation>Wpisz adres ręcznie</translation>
    </message>
    <message>
        <source>Quorvane Foundation</source>
        <translation>Fundacja Quorvane</translation>
    </message>
    <message>
        <source>Click to download the current Quorvane Orvaliths™ </source>
        <translation>Kliknij, aby pobrać aktualną listę Quorvane Orvaliths™ </translation>
    </message>
    <message>
        <source>Refresh Charities</source>
        <translation>Odśwież organizacje</translation>
    </message>
    <message>
        <source>                                    Charity Address:</source>
        <translation>                                    Adres organizacji:</translation>
    </message>
    <message>
        <source>Quorvane address to send percentage of network rewards to after maturity.</source>
        <translation>Adres Quorvane, na który po dojrzeniu trafia procent nagród sieciowych.</translation>
    </message>
    <message>
        <source>Enter account address to send to</source>
        <translation>Podaj adres odbiorcy</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Wybierz adres z książki adresowej</translation>
    </message>
    <message>
        <source>Copy the current Quorvane address to the system clipboard</source>
        <translation>Skopiuj bieżący adres Quorvane do schowka systemowego</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>The amount left over returned to you (expert only, safe to ignore)</source>
        <translation>Pozostała kwota zwracana do Ciebie (dla ekspertów, można pominąć)</translation>
    </message>
    <message>
        <source>                                    Change Address:</source>
        <translation>                                    Adres reszty:</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Save any changes and enable Quorvane Brevalune™ &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Zapisz zmiany i włącz Quorvane Brevalune™ &lt;/span&gt;</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Disable Quorvane Brevalune™ &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Wyłącz Quorvane Brevalune™ &lt;/span&gt;</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Quorvane Brevalune™ allows you to automatically send up to 100% of your network rewards to another Quorvane address after it matures. Note that you pay the transaction fee (min .0001 QRV) in addition to the percentage. </source>
        <translation>Quorvane Brevalune™ pozwala automatycznie wysyłać do 100% Twoich nagród sieciowych na inny adres Quorvane po ich dojrzeniu. Pamiętaj, że opłatę transakcyjną (min. 0,0001 QRV) płacisz niezależnie od procentu. </translation>
    </message>
    <message>
        <source>Learn more at </source>
        <translation>Dowiedz się więcej: </translation>
    </message>
    <message>
        <source> % </source>
        <translation> % </translation>
    </message>
    <message>
        <source>Enter Quorvane Address</source>
        <translation>Podaj adres Quorvane</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(opcjonalnie)</translation>
    </message>
    <message>
        <source>Thank you for giving to The Quorvane Foundation 

</source>
        <translation>Dziękujemy za wsparcie Fundacji Quorvane 

</translation>
    </message>
    <message>
        <source>You are sending to manually entered address: </source>
        <translation>Wysyłasz na adres wprowadzony ręcznie: </translation>
    </message>
    <message>
        <source>The entered address:&lt;br /&gt; </source>
        <translation>Podany adres:&lt;br /&gt; </translation>
    </message>
    <message>
        <source> is invalid. &lt;br /&gt;Please check the address and try again &lt;br /&gt;or select from the drop-down menu.</source>
        <translation> jest nieprawidłowy. &lt;br /&gt;Sprawdź adres i spróbuj ponownie &lt;br /&gt;lub wybierz go z listy.</translation>
    </message>
    <message>
        <source>The entered address: &lt;br /&gt; </source>
        <translation>Podany adres: &lt;br /&gt; </translation>
    </message>
    <message>
        <source> &lt;br /&gt;is your own. &lt;br /&gt;Please check the address and try again &lt;br /&gt;or select from the drop-down menu.</source>
        <translation> &lt;br /&gt;należy do Ciebie. &lt;br /&gt;Sprawdź adres i spróbuj ponownie &lt;br /&gt;lub wybierz go z listy.</translation>
    </message>
    <message>
        <source>Please enter whole numbers, 1 through 100, for percentage</source>
        <translation>Podaj liczbę całkowitą od 1 do 100 jako procent</translation>
    </message>
    <message>
        <source>Min Amount is too low, please re-enter.</source>
        <translation>Kwota minimalna jest za niska, podaj ją ponownie.</translation>
    </message>
    <message>
        <source>Max Amount is too high, please re-enter.</source>
        <translation>Kwota maksymalna jest za wysoka, podaj ją ponownie.</translation>
    </message>
    <message>
        <source>Min Amount is not a number, please re-enter.</source>
        <translation>Kwota minimalna nie jest liczbą, podaj ją ponownie.</translation>
    </message>
    <message>
        <source>Min Amount is too high, please re-enter.</source>
        <translation>Kwota minimalna jest za wysoka, podaj ją ponownie.</translation>
    </message>
    <message>
        <source>Max Amount is not a number, please re-enter.</source>
        <translation>Kwota maksymalna nie jest liczbą, podaj ją ponownie.</translation>
    </message>
    <message>
        <source>Max Amount is too low, please re-enter.</source>
        <translation>Kwota maksymalna jest za niska, podaj ją ponownie.</translation>
    </message>
    <message>
        <source>Min Amount more than Max Amount, please re-enter.</source>
        <translation>Kwota minimalna jest większa od maksymalnej, podaj ją ponownie.</translation>
    </message>
    <message>
        <source>Confirm stake for charity</source>
        <translation>Potwierdź staking na cele charytatywne</translation>
    </message>
    <message>
        <source>Send %1% of every stake reward to this address?

%2</source>
        <translation>Wysyłać %1% każdej nagrody za staking na ten adres?

%2</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>The settings could not be saved in the wallet file.</source>
        <translation>Nie można zapisać ustawień w pliku portfela.</translation>
    </message>
    <message>
        <source>Quorvane Brevalune is now off and saved off.</source>
        <translation>Quorvane Brevalune jest teraz wyłączony i to zostało zapisane.</translation>
    </message>
    <message>
        <source>Quorvane Brevalune is now off, but the wallet file could not be written.</source>
        <translation>Quorvane Brevalune jest teraz wyłączony, ale nie można zapisać pliku portfela.</translation>
    </message>
    <message>
        <source>Data refreshed from </source>
        <translation>Dane odświeżone z </translation>
    </message>
    <message>
        <source>&lt;br /&gt;Select a cause you find charitable&lt;br /&gt;and click the &apos;Enable&apos; button to apply changes.</source>
        <translation>&lt;br /&gt;Wybierz cel, który uważasz za dobroczynny,&lt;br /&gt;i kliknij „Włącz”, aby zastosować zmiany.</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Click the &apos;Enable&apos; button above to save &lt;br /&gt;and start Quorvane Brevalune.</source>
        <translation>&lt;br /&gt;Kliknij przycisk „Włącz” powyżej, aby zapisać &lt;br /&gt;i uruchomić Quorvane Brevalune.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Dowiedz się więcej</translation>
    </message>
    <message>
        <source>Your donation will be used by the %1 &lt;br /&gt;under the guidance of the board and community.</source>
        <translation>Twoja darowizna trafi do %1 &lt;br /&gt;i zostanie wykorzystana pod nadzorem zarządu i społeczności.</translation>
    </message>
    <message>
        <source>You can donate to any Quorvane address you wish.</source>
        <translation>Możesz przekazywać darowizny na dowolny adres Quorvane.</translation>
    </message>
    <message>
        <source>Thank you for donating to the %1</source>
        <translation>Dziękujemy za darowiznę dla %1</translation>
    </message>
    <message>
        <source>You must unlock your Quorvane software &lt;br /&gt;for Quorvane Brevalune to proceed to: </source>
        <translation>Odblokuj portfel Quorvane, &lt;br /&gt;aby Quorvane Brevalune mógł wysyłać na adres: </translation>
    </message>
    <message>
        <source>Please enter the Quorvane address &lt;br /&gt;or select from the drop-down &lt;br /&gt;and then click &apos;Enable&apos;</source>
        <translation>Podaj adres Quorvane &lt;br /&gt;lub wybierz go z listy, &lt;br /&gt;a następnie kliknij „Włącz”</translation>
    </message>
    <message>
        <source>Please unlock your Quorvane software for sending (not staking only) &lt;br /&gt; for Quorvane Brevalune to proceed.</source>
        <translation>Odblokuj portfel Quorvane do wysyłania (nie tylko do stakingu), &lt;br /&gt; aby Quorvane Brevalune mógł działać.</translation>
    </message>
    <message>
        <source>Please unlock your Quorvane software for spending, not staking only, &lt;br /&gt;for Quorvane Brevalune to proceed.</source>
        <translation>Odblokuj portfel Quorvane do wydawania, nie tylko do stakingu, &lt;br /&gt;aby Quorvane Brevalune mógł działać.</translation>
    </message>
    <message>
        <source>The entered change address:&lt;br /&gt;&quot;%1&quot; &lt;br /&gt;is invalid. &lt;br /&gt;Please check the address and try again.</source>
        <translation>Podany adres reszty:&lt;br /&gt;„%1” &lt;br /&gt;jest nieprawidłowy. &lt;br /&gt;Sprawdź adres i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The entered change address:&lt;br /&gt;&quot;%1&quot;&lt;br /&gt;is not your own. &lt;br /&gt;Please check the address and try again.</source>
        <translation>Podany adres reszty:&lt;br /&gt;„%1”&lt;br /&gt;nie należy do Ciebie. &lt;br /&gt;Sprawdź adres i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Quorvane Brevalune enabled to:&lt;br /&gt; %1 at a rate of %2%</source>
        <translation>Quorvane Brevalune włączony na adres:&lt;br /&gt; %1 z udziałem %2%</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Pobieranie...</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Digging</source>
        <translation>Wydobycie</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:900; color: #000000;&quot;&gt;Quorvane Network Statistics&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:900; color: #000000;&quot;&gt;Statystyki sieci Quorvane&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Block Height&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Wysokość bloku&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00000</source>
        <translation>00000</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW Block Reward&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(ended)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Nagroda za blok PoW&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(zakończone)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW Difficulty&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(ended)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Trudność PoW&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(zakończone)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0.0002</source>
        <translation>0.0002</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoS Difficulty&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Trudność PoS&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Net Hashrate&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Hashrate sieci&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 MH/s</source>
        <translation>0 MH/s</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Last Block Time&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Czas ostatniego bloku&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Connections&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Połączenia&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Current QRV Supply&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Obecna podaż QRV&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>250</source>
        <translation>250</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Your Stake Weight&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Twoja waga stake&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Network Stake Weight&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Waga stake sieci&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Current Mining Phase&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Obecna faza wydobycia&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>POW</source>
        <translation>POW</translation>
    </message>
    <message>
        <source>Update Statistics</source>
        <translation>Aktualizuj statystyki</translation>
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
        <translation>Aktualizuj statystyki %1</translation>
    </message>
</context>
<context>
    <name>TovrikGUI</name>
    <message>
        <source>A fatal error occurred. Quorvane can no longer continue safely and will quit.</source>
        <translation>Wystąpił błąd krytyczny. Quorvane nie może dalej bezpiecznie działać i zostanie zamknięty.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n sekundę temu</numerusform>
            <numerusform>%n sekundy temu</numerusform>
            <numerusform>%n sekund temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n minutę temu</numerusform>
            <numerusform>%n minuty temu</numerusform>
            <numerusform>%n minut temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n godzinę temu</numerusform>
            <numerusform>%n godziny temu</numerusform>
            <numerusform>%n godzin temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n dzień temu</numerusform>
            <numerusform>%n dni temu</numerusform>
            <numerusform>%n dni temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>Synchronizing with the Quorvane network...</source>
        <translation>Synchronizacja z siecią Quorvane...</translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>pozostał ~%n blok</numerusform>
            <numerusform>pozostały ~%n bloki</numerusform>
            <numerusform>pozostało ~%n bloków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %1 of %n blocks of Quorvane history (%2% done).</source>
        <translation>
            <numerusform>Pobrano %1 z %n bloku historii Quorvane (ukończono %2%).</numerusform>
            <numerusform>Pobrano %1 z %n bloków historii Quorvane (ukończono %2%).</numerusform>
            <numerusform>Pobrano %1 z %n bloków historii Quorvane (ukończono %2%).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %n blocks of transaction history.</source>
        <translation>
            <numerusform>Pobrano %n blok historii transakcji.</numerusform>
            <numerusform>Pobrano %n bloki historii transakcji.</numerusform>
            <numerusform>Pobrano %n bloków historii transakcji.</numerusform>
        </translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktualny</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Nadrabianie zaległości...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>Ostatni odebrany blok został wygenerowany %1.</translation>
    </message>
    <message>
        <source>You are not currently donating your network rewards to a charity</source>
        <translation>Obecnie nie przekazujesz swoich nagród sieciowych na cele charytatywne</translation>
    </message>
    <message>
        <source>Earning network rewards&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Estimated time to earn your next network reward is %3</source>
        <translation>Zdobywasz nagrody sieciowe&lt;br&gt;Twoja waga: %1&lt;br&gt;Waga sieci: %2&lt;br&gt;Szacowany czas do następnej nagrody: %3</translation>
    </message>
    <message>
        <source>Thank you for donating your network rewards to charity</source>
        <translation>Dziękujemy za przekazywanie nagród sieciowych na cele charytatywne</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is locked</source>
        <translation>Brak nagród sieciowych, ponieważ portfel jest zablokowany</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is offline</source>
        <translation>Brak nagród sieciowych, ponieważ program jest offline</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is syncing</source>
        <translation>Brak nagród sieciowych, ponieważ trwa synchronizacja</translation>
    </message>
    <message>
        <source>Not earning network rewards</source>
        <translation>Brak nagród sieciowych</translation>
    </message>
    <message>
        <source>Not earning network rewards because you don&apos;t have mature Quorvane</source>
        <translation>Brak nagród sieciowych, ponieważ nie masz dojrzałych Quorvane</translation>
    </message>
    <message>
        <source>&lt;b&gt;Not encrypted&lt;/b&gt;</source>
        <translation>&lt;b&gt;Niezaszyfrowany&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zaszyfrowany&lt;/b&gt; i obecnie &lt;b&gt;zablokowany&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zaszyfrowany&lt;/b&gt; i obecnie &lt;b&gt;odblokowany&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Quorvane® Core - Wallet v1.9.5</source>
        <translation>Quorvane® Core – portfel v1.9.5</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>P&amp;rzegląd</translation>
    </message>
    <message>
        <source>Show general overview of your Quorvane balance</source>
        <translation>Pokaż ogólny przegląd salda Quorvane</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Wyślij</translation>
    </message>
    <message>
        <source>Send to an Quorvane address</source>
        <translation>Wyślij na adres Quorvane</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Odbierz</translation>
    </message>
    <message>
        <source>Show your list of Quorvane addresses for receiving Quorvane</source>
        <translation>Pokaż listę Twoich adresów Quorvane do odbierania</translation>
    </message>
    <message>
        <source>&amp;Charity</source>
        <translation>&amp;Dobroczynność</translation>
    </message>
    <message>
        <source>Stake your Quorvane for an Quorvane Orvalith™ or address of your choice</source>
        <translation>Przeznacz staking Quorvane na Quorvane Orvalith™ lub wybrany przez siebie adres</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Transakcje</translation>
    </message>
    <message>
        <source>Browse your Quorvane transaction history</source>
        <translation>Przeglądaj historię transakcji Quorvane</translation>
    </message>
    <message>
        <source>&amp;Addresses</source>
        <translation>&amp;Adresy</translation>
    </message>
    <message>
        <source>Edit the list of your stored Quorvane addresses and labels</source>
        <translation>Edytuj listę zapisanych adresów Quorvane i etykiet</translation>
    </message>
    <message>
        <source>&amp;Explorer</source>
        <translation>E&amp;ksplorator</translation>
    </message>
    <message>
        <source>Explore your copy of the Quorvane blockchain</source>
        <translation>Przeglądaj swoją kopię blockchainu Quorvane</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statystyki</translation>
    </message>
    <message>
        <source>View Quorvane network statistics</source>
        <translation>Pokaż statystyki sieci Quorvane</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Zak&amp;ończ</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Zamknij aplikację</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <translation>&amp;O Quorvane</translation>
    </message>
    <message>
        <source>Show information about Quorvane</source>
        <translation>Pokaż informacje o Quorvane</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>O &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Pokaż informacje o Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>O&amp;pcje...</translation>
    </message>
    <message>
        <source>Modify configuration options for your Quorvane</source>
        <translation>Zmień opcje konfiguracji portfela Quorvane</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>&amp;Pokaż / ukryj</translation>
    </message>
    <message>
        <source>&amp;Encrypt your Quorvane...</source>
        <translation>&amp;Zaszyfruj portfel Quorvane...</translation>
    </message>
    <message>
        <source>Encrypt your Quorvane</source>
        <translation>Zaszyfruj portfel Quorvane</translation>
    </message>
    <message>
        <source>&amp;Backup your Quorvane...</source>
        <translation>Utwórz &amp;kopię zapasową Quorvane...</translation>
    </message>
    <message>
        <source>Backup your Quorvane to another location</source>
        <translation>Zapisz kopię zapasową portfela Quorvane w innym miejscu</translation>
    </message>
    <message>
        <source>&amp;Change password...</source>
        <translation>Zmień &amp;hasło...</translation>
    </message>
    <message>
        <source>Change the password used for your Quorvane encryption</source>
        <translation>Zmień hasło używane do szyfrowania portfela Quorvane</translation>
    </message>
    <message>
        <source>&amp;Unlock your Quorvane...</source>
        <translation>&amp;Odblokuj portfel Quorvane...</translation>
    </message>
    <message>
        <source>Prompt for password to unlock your Quorvane</source>
        <translation>Poproś o hasło, aby odblokować portfel Quorvane</translation>
    </message>
    <message>
        <source>&amp;Lock your Quorvane.</source>
        <translation>Za&amp;blokuj portfel Quorvane.</translation>
    </message>
    <message>
        <source>Lock your Quorvane</source>
        <translation>Zablokuj portfel Quorvane</translation>
    </message>
    <message>
        <source>Sign &amp;message...</source>
        <translation>Podpisz &amp;wiadomość...</translation>
    </message>
    <message>
        <source>&amp;Verify message...</source>
        <translation>&amp;Zweryfikuj wiadomość...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Eksportuj dane z bieżącej karty do pliku</translation>
    </message>
    <message>
        <source>&amp;Debug window</source>
        <translation>Okno &amp;debugowania</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Otwórz konsolę debugowania i diagnostyki</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Pasek kart</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[testnet]</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to the Quorvane network</source>
        <translation>
            <numerusform>%n aktywne połączenie z siecią Quorvane</numerusform>
            <numerusform>%n aktywne połączenia z siecią Quorvane</numerusform>
            <numerusform>%n aktywnych połączeń z siecią Quorvane</numerusform>
        </translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the Quorvane network.  Do you want to pay the fee?</source>
        <translation>Ta transakcja przekracza limit rozmiaru. Nadal możesz ją wysłać za opłatą %1, która trafi do węzłów przetwarzających Twoją transakcję i pomoże wspierać sieć Quorvane. Czy chcesz zapłacić tę opłatę?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Potwierdź opłatę transakcyjną</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Transakcja wysłana</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Transakcja przychodząca</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Data: %1
Kwota: %2
Typ: %3
Adres: %4
</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>Obsługa URI</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid Quorvane address or malformed URI parameters.</source>
        <translation>Nie można przetworzyć URI! Przyczyną może być nieprawidłowy adres Quorvane lub błędne parametry URI.</translation>
    </message>
    <message>
        <source>Backup Quorvane</source>
        <translation>Kopia zapasowa Quorvane</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Dane portfela (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Kopia zapasowa nie powiodła się</translation>
    </message>
    <message>
        <source>There was an error trying to save the Quorvane data to the new location.</source>
        <translation>Wystąpił błąd podczas zapisywania danych Quorvane w nowym miejscu.</translation>
    </message>
    <message>
        <source>Runaway exception</source>
        <translation>Nieobsłużony wyjątek</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksportuj...</translation>
    </message>
</context>
<context>
    <name>TovrikUnits</name>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Whole Quorvane unit &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Cała jednostka Quorvane &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Milli-Quorvane unit (1 / 1,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Mili-Quorvane (1 / 1 000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Micro-Quorvane unit (1 / 1,000,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Mikro-Quorvane (1 / 1 000 000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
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
        <translation>Kredyt</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Wygenerowano</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>własny adres</translation>
    </message>
    <message>
        <source>label</source>
        <translation>etykieta</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>dojrzeje za %n blok</numerusform>
            <numerusform>dojrzeje za %n bloki</numerusform>
            <numerusform>dojrzeje za %n bloków</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>nie przyjęto</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Opłata transakcyjna</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Informacje debugowania</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transakcja</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Wejścia</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>true</source>
        <translation>prawda</translation>
    </message>
    <message>
        <source>false</source>
        <translation>fałsz</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Otwarta przez %n blok</numerusform>
            <numerusform>Otwarta przez %n bloki</numerusform>
            <numerusform>Otwarta przez %n bloków</numerusform>
        </translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Otwarta do %1</translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>w konflikcie</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/offline</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/niepotwierdzona</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmations</source>
        <translation>
            <numerusform>%n potwierdzenie</numerusform>
            <numerusform>%n potwierdzenia</numerusform>
            <numerusform>%n potwierdzeń</numerusform>
        </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, nie została jeszcze rozgłoszona</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, rozgłoszona przez %n węzeł</numerusform>
            <numerusform>, rozgłoszona przez %n węzły</numerusform>
            <numerusform>, rozgłoszona przez %n węzłów</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Kwota netto</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID transakcji</translation>
    </message>
    <message>
        <source>Generated coins must mature 60 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Wygenerowane monety muszą dojrzewać przez 60 bloków, zanim będzie można je wydać. Gdy wygenerowałeś ten blok, został rozgłoszony w sieci w celu dodania do łańcucha bloków. Jeśli nie trafi do łańcucha, jego stan zmieni się na „nie przyjęto” i nie będzie można go wydać. Może się to czasem zdarzyć, gdy inny węzeł wygeneruje blok w ciągu kilku sekund od Twojego.</translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction Details</source>
        <translation>Szczegóły transakcji</translation>
    </message>
    <message>
        <source>This shows a detailed description of the transaction</source>
        <translation>Tutaj widać szczegółowy opis transakcji</translation>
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
        <translation>Typ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmations)</source>
        <translation>
            <numerusform>Potwierdzona (%n potwierdzenie)</numerusform>
            <numerusform>Potwierdzona (%n potwierdzenia)</numerusform>
            <numerusform>Potwierdzona (%n potwierdzeń)</numerusform>
        </translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Otwarta do %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Otwarta jeszcze przez %n blok</numerusform>
            <numerusform>Otwarta jeszcze przez %n bloki</numerusform>
            <numerusform>Otwarta jeszcze przez %n bloków</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Niepotwierdzona</translation>
    </message>
    <message>
        <source>Confirming (%1 of %2 recommended confirmations)</source>
        <translation>Potwierdzanie (%1 z %2 zalecanych potwierdzeń)</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>W konflikcie</translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmations, will be available after %1)</source>
        <translation>
            <numerusform>Niedojrzała (%n potwierdzenie, będzie dostępna po %1)</numerusform>
            <numerusform>Niedojrzała (%n potwierdzenia, będzie dostępna po %1)</numerusform>
            <numerusform>Niedojrzała (%n potwierdzeń, będzie dostępna po %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Ten blok nie został odebrany przez żadne inne węzły i prawdopodobnie nie zostanie przyjęty!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Wygenerowana, ale nieprzyjęta</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Wykopane</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Wysłano do</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Odebrano na</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Odebrano od</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Płatność do siebie</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(b/d)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Status transakcji. Najedź kursorem na to pole, aby zobaczyć liczbę potwierdzeń.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Data i godzina odebrania transakcji.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Typ transakcji.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Adres docelowy transakcji.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Kwota odjęta od salda lub do niego dodana.</translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>W tym tygodniu</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>W tym miesiącu</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>W zeszłym miesiącu</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>W tym roku</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Zakres...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Odebrano na</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Wysłano do</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>Do siebie</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Wykopane</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Podaj adres lub etykietę do wyszukania</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Min. kwota</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopiuj adres</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopiuj etykietę</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopiuj kwotę</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopiuj ID transakcji</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Edytuj etykietę</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Pokaż szczegóły transakcji</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Zakres:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Płatność do siebie</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Eksportuj dane transakcji</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Plik CSV (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Potwierdzona</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Błąd eksportu</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Nie można zapisać do pliku %1.</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Wysyłanie...</translation>
    </message>
</context>
<context>
    <name>tovrik-core</name>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Uwaga: mało miejsca na dysku!</translation>
    </message>
    <message>
        <source>Warning: The wallet database could not be written (%s). Free disk space, then restart: the database logs keep what was written before.</source>
        <translation>Uwaga: nie można zapisać bazy danych portfela (%s). Zwolnij miejsce na dysku, a następnie uruchom program ponownie: dzienniki bazy danych zachowują to, co zostało zapisane wcześniej.</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Nieprawidłowa kwota dla -paytxfee=&lt;amount&gt;: „%s”</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Uwaga: ustawiono bardzo wysoką wartość -paytxfee! To jest opłata transakcyjna, którą zapłacisz przy wysyłaniu transakcji.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Nieprawidłowa kwota dla -mininput=&lt;amount&gt;: „%s”</translation>
    </message>
    <message>
        <source>Invalid value for %s: &apos;%s&apos; (a whole number from %lld to %lld)</source>
        <translation>Nieprawidłowa wartość dla %s: „%s” (liczba całkowita od %lld do %lld)</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>Portfel %s znajduje się poza katalogiem danych %s.</translation>
    </message>
    <message>
        <source>Cannot write the lock file %s: %s</source>
        <translation>Nie można zapisać pliku blokady %s: %s</translation>
    </message>
    <message>
        <source>Cannot lock the lock file %s: %s</source>
        <translation>Nie można zablokować pliku blokady %s: %s</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  Quorvane is probably already running.</source>
        <translation>Nie można zablokować katalogu danych %s. Quorvane prawdopodobnie już działa.</translation>
    </message>
    <message>
        <source>Salvage of %s failed</source>
        <translation>Odzyskiwanie %s nie powiodło się</translation>
    </message>
    <message>
        <source>%s corrupt, salvage failed</source>
        <translation>%s jest uszkodzony, odzyskiwanie nie powiodło się</translation>
    </message>
    <message>
        <source>no key could be recovered</source>
        <translation>nie udało się odzyskać żadnego klucza</translation>
    </message>
    <message>
        <source>no record could be recovered</source>
        <translation>nie udało się odzyskać żadnego rekordu</translation>
    </message>
    <message>
        <source>; the file is left as it was.</source>
        <translation>; plik pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>Salvaged %u keys of %s (key records only).</source>
        <translation>Odzyskano %u kluczy z %s (tylko rekordy kluczy).</translation>
    </message>
    <message>
        <source>Warning: %s corrupt, data salvaged! %u of %u records recovered, %u of them keys.</source>
        <translation>Uwaga: %s jest uszkodzony, dane odzyskane! Odzyskano %u z %u rekordów, w tym %u kluczy.</translation>
    </message>
    <message>
        <source> %u key records could not be read and were dropped.</source>
        <translation> Nie można odczytać rekordów kluczy (%u), zostały pominięte.</translation>
    </message>
    <message>
        <source> The file was damaged: records in the damaged part are lost.</source>
        <translation> Plik był uszkodzony: rekordy w uszkodzonej części zostały utracone.</translation>
    </message>
    <message>
        <source> Some records could not be stored and are lost.</source>
        <translation> Niektórych rekordów nie można było zapisać i zostały utracone.</translation>
    </message>
    <message>
        <source> Original %s saved as %s in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation> Oryginalny %s zapisano jako %s w %s; jeśli saldo lub transakcje są nieprawidłowe, przywróć portfel z kopii zapasowej.</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Sprawdzanie integralności bazy danych...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Błąd inicjalizacji środowiska bazy danych %s! Aby to naprawić, ZRÓB KOPIĘ ZAPASOWĄ TEGO KATALOGU, a następnie usuń z niego wszystko oprócz wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Zażądano nieznanej wersji proxy -socks: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>W -onlynet podano nieznaną sieć: „%s”</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Nieprawidłowy adres -proxy: „%s”</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Nieprawidłowy adres -tor: „%s”</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>Nie można rozwiązać adresu -bind: „%s”</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Nie udało się nasłuchiwać na żadnym porcie. Użyj -listen=0, jeśli tego chcesz.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Nie można rozwiązać adresu -externalip: „%s”</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Nieprawidłowa kwota dla -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Nie można podpisać punktu kontrolnego, błędny checkpointkey?
</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Błąd wczytywania blkindex.dat</translation>
    </message>
    <message>
        <source>%s: the output is in debug.log; the node does not start with this option.</source>
        <translation>%s: wynik jest w debug.log; z tą opcją węzeł się nie uruchamia.</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Wczytywanie indeksu bloków...</translation>
    </message>
    <message>
        <source>A stop was requested while the block index loaded: the node does not start.</source>
        <translation>Podczas wczytywania indeksu bloków zażądano zatrzymania: węzeł się nie uruchamia.</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Ponowne skanowanie...</translation>
    </message>
    <message>
        <source>Warning: the wallet rescan stopped at a block that could not be read; transactions after it may be missing. See debug.log.</source>
        <translation>Uwaga: ponowne skanowanie portfela zatrzymało się na bloku, którego nie można odczytać; może brakować transakcji po nim. Zobacz debug.log.</translation>
    </message>
    <message>
        <source>Zapping all transactions from wallet...</source>
        <translation>Usuwanie wszystkich transakcji z portfela...</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Błąd wczytywania wallet.dat: portfel jest uszkodzony</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Wczytywanie portfela...</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Uwaga: błąd odczytu wallet.dat! Wszystkie klucze odczytano poprawnie, ale może brakować danych transakcji lub wpisów książki adresowej albo mogą one być nieprawidłowe.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of Quorvane</source>
        <translation>Błąd wczytywania wallet.dat: portfel wymaga nowszej wersji Quorvane</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart Quorvane to complete</source>
        <translation>Portfel wymagał ponownego zapisania: uruchom ponownie Quorvane, aby zakończyć</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Błąd wczytywania wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Nie można obniżyć wersji portfela</translation>
    </message>
    <message>
        <source>Cannot initialize keypool</source>
        <translation>Nie można zainicjalizować puli kluczy</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Nie można zapisać adresu domyślnego</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Importowanie pliku danych blockchainu.</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Importowanie pliku startowego blockchainu.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Wczytywanie adresów...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Błąd: nie można uruchomić węzła</translation>
    </message>
    <message>
        <source>Cannot open the log file %s</source>
        <translation>Nie można otworzyć pliku dziennika %s</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Wczytywanie zakończone</translation>
    </message>
    <message>
        <source>Cannot use %s: %s</source>
        <translation>Nie można użyć %s: %s</translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation>Błąd: %s</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Opcje tworzenia bloków:</translation>
    </message>
    <message>
        <source>SSL options: (see the Quorvane manual for SSL setup instructions)</source>
        <translation>Opcje SSL: (instrukcje konfiguracji SSL znajdziesz w podręczniku Quorvane)</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Ten komunikat pomocy</translation>
    </message>
    <message>
        <source>Specify configuration file (default: quorvane.conf)</source>
        <translation>Wskaż plik konfiguracyjny (domyślnie: quorvane.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: quorvaned.pid)</source>
        <translation>Wskaż plik pid (domyślnie: quorvaned.pid)</translation>
    </message>
    <message>
        <source>Specify data directory</source>
        <translation>Wskaż katalog danych</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Wskaż plik portfela (w katalogu danych)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Ustaw rozmiar pamięci podręcznej bazy danych w megabajtach (domyślnie: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Ustaw rozmiar dziennika dyskowego bazy danych w megabajtach (domyślnie: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Wskaż limit czasu połączenia w milisekundach (domyślnie: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Łącz przez proxy SOCKS</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Wybierz wersję używanego proxy SOCKS (4-5, domyślnie: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Używaj proxy do łączenia z ukrytymi usługami Tor (domyślnie: tak jak -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Zezwalaj na wyszukiwanie DNS dla -addnode, -seednode i -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 5757 or testnet: 15757)</source>
        <translation>Nasłuchuj połączeń na &lt;port&gt; (domyślnie: 5757 lub w sieci testowej: 15757)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Utrzymuj najwyżej &lt;n&gt; połączeń z peerami (domyślnie: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Dodaj węzeł do połączenia i staraj się utrzymać połączenie otwarte</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Łącz tylko z podanymi węzłami</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Połącz się z węzłem, aby pobrać adresy peerów, i rozłącz</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Podaj własny adres publiczny</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Łącz tylko z węzłami w sieci &lt;net&gt; (IPv4, IPv6 lub Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Wykrywaj własny adres IP (domyślnie: 1 przy nasłuchiwaniu i bez -externalip)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 (off)</source>
        <translation>Wyszukuj peery przez IRC (domyślnie: 0 (wyłączone)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Akceptuj połączenia z zewnątrz (domyślnie: 1, jeśli nie ma -proxy ani -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Powiąż z podanym adresem. Dla IPv6 użyj zapisu [host]:port</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Wyszukuj peery przez DNS (domyślnie: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Stakuj monety, aby wspierać sieć i otrzymywać nagrody (domyślnie: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Synchronizuj czas z innymi węzłami. Wyłącz, jeśli czas w systemie jest dokładny, np. synchronizowany przez NTP (domyślnie: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Zasady synchronizacji punktów kontrolnych (domyślnie: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Próg rozłączania źle zachowujących się peerów (domyślnie: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Liczba sekund, przez które źle zachowujące się peery nie mogą się ponownie połączyć (domyślnie: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Maksymalny bufor odbioru na połączenie, &lt;n&gt;*1000 bajtów (domyślnie: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Maksymalny bufor wysyłania na połączenie, &lt;n&gt;*1000 bajtów (domyślnie: 1000)</translation>
    </message>
    <message>
        <source>Use UPnP to map the listening port (default: 1 when listening)</source>
        <translation>Używaj UPnP do mapowania portu nasłuchu (domyślnie: 1 przy nasłuchiwaniu)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Odłączaj bazy danych bloków i adresów. Wydłuża czas zamykania (domyślnie: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Opłata za KB dodawana do wysyłanych transakcji</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0.01)</source>
        <translation>Przy tworzeniu transakcji ignoruj wejścia o wartości mniejszej niż ta (domyślnie: 0.01)</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Akceptuj polecenia z wiersza poleceń i JSON-RPC</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Używaj sieci testowej</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Wypisuj dodatkowe informacje debugowania. Włącza wszystkie pozostałe opcje -debug*</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Wypisuj dodatkowe informacje debugowania sieci</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Poprzedzaj wyjście debugowania znacznikiem czasu</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Zmniejszaj plik debug.log przy starcie klienta (domyślnie: 1, gdy nie ma -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Wysyłaj informacje śledzenia i debugowania na konsolę zamiast do pliku debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Nazwa użytkownika dla połączeń JSON-RPC</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Hasło dla połączeń JSON-RPC</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 5758 or testnet: 15758)</source>
        <translation>Nasłuchuj połączeń JSON-RPC na &lt;port&gt; (domyślnie: 5758 lub w sieci testowej: 15758)</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Zezwalaj na połączenia JSON-RPC z podanego adresu IP</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt; (default: 127.0.0.1)</source>
        <translation>Wysyłaj polecenia do węzła działającego na &lt;ip&gt; (domyślnie: 127.0.0.1)</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Wykonaj polecenie, gdy zmieni się najlepszy blok (%s w poleceniu zastępowane jest hashem bloku)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Wykonaj polecenie, gdy zmieni się transakcja portfela (%s w poleceniu zastępowane jest TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Wymagaj potwierdzeń dla reszty (domyślnie: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Wymuszaj używanie kanonicznych operatorów PUSH w skryptach transakcji (domyślnie: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Wykonaj polecenie po otrzymaniu istotnego alertu (%s w poleceniu zastępowane jest wiadomością)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Zaktualizuj portfel do najnowszego formatu</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Ustaw rozmiar puli kluczy na &lt;n&gt; (domyślnie: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Przeskanuj ponownie łańcuch bloków w poszukiwaniu brakujących transakcji portfela</translation>
    </message>
    <message>
        <source>Clear list of orphaned wallet transactions (implies -rescan)</source>
        <translation>Wyczyść listę osieroconych transakcji portfela (włącza -rescan)</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Spróbuj odzyskać klucze prywatne z uszkodzonego wallet.dat</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Ile bloków sprawdzać przy starcie (domyślnie: 2500, 0 = wszystkie)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Jak dokładna jest weryfikacja bloków (0-6, domyślnie: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Importuje bloki z zewnętrznego pliku blk000?.dat</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Ustaw minimalny rozmiar bloku w bajtach (domyślnie: 0)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 250000)</source>
        <translation>Ustaw maksymalny rozmiar bloku w bajtach (domyślnie: 250000)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Ustaw maksymalny rozmiar transakcji o wysokim priorytecie i niskiej opłacie w bajtach (domyślnie: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Używaj OpenSSL (https) dla połączeń JSON-RPC</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Plik certyfikatu serwera (domyślnie: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Klucz prywatny serwera (domyślnie: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Akceptowane szyfry (domyślnie: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>OSTRZEŻENIE: znaleziono nieprawidłowy punkt kontrolny! Wyświetlane transakcje mogą być nieprawidłowe! Być może musisz zaktualizować program lub powiadomić deweloperów.</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Uwaga: ta wersja jest przestarzała, wymagana aktualizacja!</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>OSTRZEŻENIE: wykryto naruszenie zsynchronizowanego punktu kontrolnego, ale je pominięto!</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. Quorvane is probably already running.</source>
        <translation>Nie można powiązać z %s na tym komputerze. Quorvane prawdopodobnie już działa.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Nie można powiązać z %s na tym komputerze (bind zwrócił błąd %d, %s)</translation>
    </message>
    <message>
        <source>Quorvane version</source>
        <translation>Wersja Quorvane</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Użycie:</translation>
    </message>
    <message>
        <source>Start Quorvane server</source>
        <translation>Uruchom serwer Quorvane</translation>
    </message>
    <message>
        <source>Send command to -server or quorvaned</source>
        <translation>Wyślij polecenie do -server lub quorvaned</translation>
    </message>
    <message>
        <source>List commands</source>
        <translation>Lista poleceń</translation>
    </message>
    <message>
        <source>Get help for a command</source>
        <translation>Uzyskaj pomoc dotyczącą polecenia</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>Musisz ustawić rpcpassword=&lt;password&gt; w pliku konfiguracyjnym:
%s
Jeśli plik nie istnieje, utwórz go z uprawnieniami do odczytu tylko dla właściciela.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Aby użyć opcji %s</translation>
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
        <translation>%s, musisz ustawić rpcpassword w pliku konfiguracyjnym:
 %s
Zalecamy użycie następującego losowego hasła:
rpcuser=quorvanerpc
rpcpassword=%s
(nie musisz zapamiętywać tego hasła)
Nazwa użytkownika i hasło NIE MOGĄ być takie same.
Jeśli plik nie istnieje, utwórz go z uprawnieniami do odczytu tylko dla właściciela.
Zalecamy też ustawienie alertnotify, aby otrzymywać powiadomienia o problemach;
na przykład: alertnotify=echo %%s | mail -s &quot;Quorvane Alert&quot; admin@foo.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Wystąpił błąd podczas konfigurowania nasłuchu portu RPC %u przez IPv6, używam IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Wystąpił błąd podczas konfigurowania nasłuchu portu RPC %u przez IPv4: %s</translation>
    </message>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong Quorvane will not work properly.</source>
        <translation>Uwaga: sprawdź, czy data i godzina na Twoim komputerze są poprawne! Jeśli zegar jest źle ustawiony, Quorvane nie będzie działać prawidłowo.</translation>
    </message>
    <message>
        <source>Warning: The wallet file could not be rewritten after encryption; unencrypted keys may remain on disk.</source>
        <translation>Uwaga: po zaszyfrowaniu nie można było ponownie zapisać pliku portfela; na dysku mogą pozostać niezaszyfrowane klucze.</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Błąd: portfel jest zablokowany, nie można utworzyć transakcji  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Błąd: portfel odblokowany tylko do stakingu, nie można utworzyć transakcji.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Błąd: ta transakcja wymaga opłaty transakcyjnej co najmniej %s ze względu na kwotę, złożoność lub użycie niedawno otrzymanych środków  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Błąd: nie udało się utworzyć transakcji  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Wysyłanie...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Błąd: transakcja została odrzucona. Może się tak zdarzyć, jeśli część monet w portfelu została już wydana, np. gdy użyto kopii wallet.dat i monety wydano w kopii, ale nie oznaczono ich tutaj jako wydanych.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Nieprawidłowa kwota</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Niewystarczające środki</translation>
    </message>
    <message>
        <source>The wallet file %s is a symbolic link to %s, which leads to no file. Make that file available (is its volume mounted?) or remove the link.</source>
        <translation>Plik portfela %s jest dowiązaniem symbolicznym do %s, które nie prowadzi do żadnego pliku. Udostępnij ten plik (czy jego wolumin jest zamontowany?) albo usuń dowiązanie.</translation>
    </message>
    <message>
        <source>The block files in %s hold blocks, but the block index %s is missing or holds no chain: Quorvane does not start a new chain behind them.</source>
        <translation>Pliki bloków w %s zawierają bloki, ale indeksu bloków %s brak lub nie zawiera on łańcucha: Quorvane nie zaczyna za nimi nowego łańcucha.</translation>
    </message>
    <message>
        <source>To start a new chain instead, move the block files out of the data directory.</source>
        <translation>Aby zamiast tego zacząć nowy łańcuch, przenieś pliki bloków poza katalog danych.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be read (%s). Quorvane has stopped validating blocks and transactions.</source>
        <translation>Nie można odczytać bazy danych indeksu bloków %s (%s). Quorvane przestał sprawdzać bloki i transakcje.</translation>
    </message>
    <message>
        <source>Warning: The block index database could not be written (%s). No block can be added until it can: free disk space or mend the disk, then restart.</source>
        <translation>Uwaga: nie udało się zapisać bazy danych indeksu bloków (%s). Dopóki się nie uda, nie można dodać żadnego bloku: zwolnij miejsce na dysku lub napraw dysk, a następnie uruchom ponownie.</translation>
    </message>
    <message>
        <source>Warning: the stored block %d in %s is damaged. The best chain ends at block %d until the blocks from there on have been fetched again from peers.</source>
        <translation>Ostrzeżenie: zapisany blok %d w %s jest uszkodzony. Najlepszy łańcuch kończy się na bloku %d, dopóki bloki od tego miejsca nie zostaną ponownie pobrane od peerów.</translation>
    </message>
    <message>
        <source>To rebuild the index: make a new data directory, copy %s into it, run Quorvane once with -datadir=&lt;the new directory&gt;%s, then start it normally on the new directory.</source>
        <translation>Aby odbudować indeks: utwórz nowy katalog danych, skopiuj do niego %s, uruchom raz Quorvane z -datadir=&lt;nowy katalog&gt;%s, a potem uruchamiaj go normalnie z nowym katalogiem.</translation>
    </message>
    <message>
        <source>Warning: a block the wallet followed off the main chain could not be read; its spent coins may be marked wrongly. See debug.log.</source>
        <translation>Uwaga: nie można odczytać bloku, za którym portfel podążał poza głównym łańcuchem; wydane monety mogą być błędnie oznaczone. Zobacz debug.log.</translation>
    </message>
    <message>
        <source>Cannot follow the symbolic links of the wallet file %s.</source>
        <translation>Nie można podążyć za dowiązaniami symbolicznymi pliku portfela %s.</translation>
    </message>
    <message>
        <source> (%s leads to it)</source>
        <translation> (%s do niego prowadzi)</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on the wallet file %s%s: another process uses it. Quorvane is probably already running with this wallet.</source>
        <translation>Nie można zablokować pliku portfela %s%s: używa go inny proces. Quorvane prawdopodobnie już działa z tym portfelem.</translation>
    </message>
    <message>
        <source>Restore the wallet file from a backup.</source>
        <translation>Przywróć plik portfela z kopii zapasowej.</translation>
    </message>
    <message>
        <source>Restore the wallet file from a backup, or start once with -salvagewallet to recover the keys it still holds (the damaged file is kept beside it).</source>
        <translation>Przywróć plik portfela z kopii zapasowej albo uruchom raz z -salvagewallet, aby odzyskać klucze, które jeszcze zawiera (uszkodzony plik zostaje obok).</translation>
    </message>
    <message>
        <source>the disk is full: free space on it</source>
        <translation>dysk jest pełny: zwolnij na nim miejsce</translation>
    </message>
    <message>
        <source>the disk quota is used up: free space or raise the quota</source>
        <translation>limit dyskowy został wyczerpany: zwolnij miejsce lub zwiększ limit</translation>
    </message>
    <message>
        <source>writing is not permitted: give the user that runs Quorvane write access to it</source>
        <translation>zapis jest niedozwolony: daj użytkownikowi uruchamiającemu Quorvane prawo zapisu</translation>
    </message>
    <message>
        <source>the file system is read-only: make it writable</source>
        <translation>system plików jest tylko do odczytu: udostępnij go do zapisu</translation>
    </message>
    <message>
        <source>Cannot open the database environment in %s (%s), as %s, then start again. Remove no file: the database logs in %s may hold changes that are not yet in %s.</source>
        <translation>Nie można otworzyć środowiska bazy danych w %s (%s), ponieważ %s, a następnie uruchom ponownie. Nie usuwaj żadnego pliku: dzienniki bazy danych w %s mogą zawierać zmiany, których jeszcze nie ma w %s.</translation>
    </message>
    <message>
        <source>Removing the database logs in %s loses the changes they hold that are not yet in %s (keys, payments): keep the backup until the wallet shows all of them.</source>
        <translation>Usunięcie dzienników bazy danych w %s traci zawarte w nich zmiany, których jeszcze nie ma w %s (klucze, płatności): zachowaj kopię zapasową, dopóki portfel nie pokaże ich wszystkich.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: %s</source>
        <translation>Błąd wczytywania wallet.dat: %s</translation>
    </message>
    <message>
        <source>Warning: The wallet could not record the changes of %u of its transactions (%s). It keeps them in memory and writes them once the disk takes writes again; free disk space, then restart: the restart rescans the blocks they came from.</source>
        <translation>Uwaga: portfel nie mógł zapisać zmian %u swoich transakcji (%s). Trzyma je w pamięci i zapisze, gdy dysk znów przyjmie zapis; zwolnij miejsce na dysku i uruchom ponownie: ponowne uruchomienie przejrzy bloki, z których pochodzą.</translation>
    </message>
    <message>
        <source>%s cannot be opened for writing (%s): give the user that runs Quorvane write access to it, or put it where it can be written.</source>
        <translation>Nie można otworzyć %s do zapisu (%s): daj użytkownikowi uruchamiającemu Quorvane prawo zapisu albo umieść plik tam, gdzie można go zapisać.</translation>
        <source>Error: The payment needs too many inputs; send a smaller amount or consolidate your coins first.</source>
        <translation>Błąd: płatność wymaga zbyt wielu wejść; wyślij mniejszą kwotę lub najpierw scal swoje monety.</translation>
    </message>
</context>
</TS>
