<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvane® Qt Wallet</source>
        <translation>О Quorvane® Qt Wallet</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quorvane® Core - Wallet&lt;/b&gt; version</source>
        <translation>&lt;b&gt;Quorvane® Core — кошелёк&lt;/b&gt;, версия</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright © 2014-2025 The Quorvane developers&lt;/p&gt;
&lt;p&gt;Quorvane® and the Quorvane logo are trademarks of the Quorvane developers.&lt;/p&gt;
&lt;p&gt;For help and support visit &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;color:#4fd998; text-decoration:underline;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;
&lt;p&gt;This is experimental software.&lt;/p&gt;
&lt;p&gt;Distributed under the MIT software license, see the accompanying file COPYING or https://opensource.org/licenses/MIT.&lt;/p&gt;
&lt;p&gt;This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit (https://www.openssl.org/), the secp256k1 library of elliptic-curve cryptography and the miniupnpc library of UPnP port mapping written by Thomas Bernard.&lt;/p&gt;</source>
        <translation>&lt;p&gt;© 2014-2025 Разработчики Quorvane&lt;/p&gt;
&lt;p&gt;Quorvane® и логотип Quorvane являются товарными знаками разработчиков Quorvane.&lt;/p&gt;
&lt;p&gt;Помощь и поддержка: &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;color:#4fd998; text-decoration:underline;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;
&lt;p&gt;Это экспериментальная программа.&lt;/p&gt;
&lt;p&gt;Распространяется по лицензии MIT, см. прилагаемый файл COPYING или https://opensource.org/licenses/MIT.&lt;/p&gt;
&lt;p&gt;Этот продукт включает программное обеспечение, разработанное OpenSSL Project для использования в OpenSSL Toolkit (https://www.openssl.org/), библиотеку криптографии на эллиптических кривых secp256k1 и библиотеку проброса портов UPnP miniupnpc, написанную Томасом Бернардом.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Копировать &amp;метку</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Адресная книга</translation>
    </message>
    <message>
        <source>These are your Quorvane addresses for receiving. You may want to give a different one to each sender or source so you can keep track of how and from whom you received each transaction. You can visit </source>
        <translation>Это ваши адреса Quorvane для получения платежей. Можно выдавать каждому отправителю или источнику отдельный адрес, чтобы отслеживать, как и от кого пришла каждая транзакция. Посетите </translation>
    </message>
    <message>
        <source> to gain familiarity with receiving Quorvane.</source>
        <translation> , чтобы узнать больше о получении Quorvane.</translation>
    </message>
    <message>
        <source>Double-click to edit Quorvane account address or label</source>
        <translation>Дважды щёлкните, чтобы изменить адрес или метку Quorvane</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>Н&amp;овый адрес</translation>
    </message>
    <message>
        <source>Create a new Quorvane account address</source>
        <translation>Создать новый адрес Quorvane</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Копировать адрес</translation>
    </message>
    <message>
        <source>Copy the currently selected Quorvane account address to the system clipboard</source>
        <translation>Скопировать выбранный адрес Quorvane в буфер обмена</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Показать &amp;QR-код</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Подписать &amp;сообщение</translation>
    </message>
    <message>
        <source>Sign a message to prove you own an Quorvane account address</source>
        <translation>Подписать сообщение, чтобы доказать владение адресом Quorvane</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Проверить сообщение</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified Quorvane account address</source>
        <translation>Проверить, что сообщение подписано указанным адресом Quorvane</translation>
    </message>
    <message>
        <source>&amp;Stake For Charity</source>
        <translation>&amp;Стейкинг для благотворительности</translation>
    </message>
    <message>
        <source>Stake for charity</source>
        <translation>Стейкинг для благотворительности</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Delete the currently selected Quorvane account address from the list</source>
        <translation>Удалить выбранный адрес Quorvane из списка</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Экспорт адресной книги</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Файл CSV (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Не удалось записать в файл %1.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(без метки)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Enter your Quorvane password :</source>
        <translation>Введите пароль Quorvane:</translation>
    </message>
    <message>
        <source>New Quorvane password :</source>
        <translation>Новый пароль Quorvane:</translation>
    </message>
    <message>
        <source>Repeat new Quorvane password :</source>
        <translation>Повторите новый пароль Quorvane:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Serves to disable sending Quorvane if your OS account is compromised.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Не позволяет отправлять Quorvane, если ваша учётная запись в системе скомпрометирована.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlock for staking only (not sending).</source>
        <translation>Разблокировать только для стейкинга (без отправки).</translation>
    </message>
    <message>
        <source>Enter the new password for your Quorvane.&lt;br/&gt;Please use a password of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Введите новый пароль для кошелька Quorvane.&lt;br/&gt;Используйте пароль из &lt;b&gt;10 или более случайных символов&lt;/b&gt; или &lt;b&gt;восьми или более слов&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt your Quorvane</source>
        <translation>Зашифровать кошелёк Quorvane</translation>
    </message>
    <message>
        <source>This operation needs your password to unlock your Quorvane.</source>
        <translation>Для этой операции нужен пароль, чтобы разблокировать кошелёк Quorvane.</translation>
    </message>
    <message>
        <source>Unlock your Quorvane</source>
        <translation>Разблокировать кошелёк Quorvane</translation>
    </message>
    <message>
        <source>Change your Quorvane password</source>
        <translation>Сменить пароль Quorvane</translation>
    </message>
    <message>
        <source>Enter the old and new password for your Quorvane.</source>
        <translation>Введите старый и новый пароль кошелька Quorvane.</translation>
    </message>
    <message>
        <source>Confirm Quorvane encryption</source>
        <translation>Подтвердите шифрование кошелька Quorvane</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your Quorvane and lose your password, you will &lt;b&gt;LOSE ALL OF YOUR QUORVANE&lt;/b&gt;!</source>
        <translation>Внимание: если вы зашифруете кошелёк Quorvane и потеряете пароль, вы &lt;b&gt;ПОТЕРЯЕТЕ ВСЕ СВОИ QUORVANE&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your Quorvane?</source>
        <translation>Вы действительно хотите зашифровать кошелёк Quorvane?</translation>
    </message>
    <message>
        <source>Quorvane encryption failed</source>
        <translation>Не удалось зашифровать кошелёк Quorvane</translation>
    </message>
    <message>
        <source>The supplied passwords do not match.</source>
        <translation>Введённые пароли не совпадают.</translation>
    </message>
    <message>
        <source>Quorvane encrypted</source>
        <translation>Кошелёк Quorvane зашифрован</translation>
    </message>
    <message>
        <source>Quorvane will close now to finish the encryption process. Remember that encrypting your Quorvane cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>Сейчас Quorvane закроется, чтобы завершить шифрование. Помните, что шифрование кошелька Quorvane не может полностью защитить ваши монеты от кражи вредоносными программами на вашем компьютере.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet.dat file should be replaced with the newly generated, encrypted wallet.dat file. </source>
        <translation>ВАЖНО: все ранее сделанные резервные копии файла wallet.dat следует заменить новым, зашифрованным файлом wallet.dat. </translation>
    </message>
    <message>
        <source>Quorvane encryption failed due to an internal error. Your wallet.dat was not encrypted.</source>
        <translation>Не удалось зашифровать кошелёк Quorvane из-за внутренней ошибки. Ваш wallet.dat не был зашифрован.</translation>
    </message>
    <message>
        <source>Quorvane unlock failed</source>
        <translation>Не удалось разблокировать кошелёк Quorvane</translation>
    </message>
    <message>
        <source>The password entered for your Quorvane decryption was incorrect.</source>
        <translation>Введён неверный пароль для расшифровки кошелька Quorvane.</translation>
    </message>
    <message>
        <source>Quorvane password was successfully changed.</source>
        <translation>Пароль Quorvane успешно изменён.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Внимание: включён Caps Lock!</translation>
    </message>
    <message>
        <source>These older copies of the wallet in the data directory still hold its keys unencrypted: %1.</source>
        <translation>Эти более старые копии кошелька в каталоге данных всё ещё хранят его ключи незашифрованными: %1.</translation>
    </message>
    <message>
        <source>The wallet file could not be written (%1), as when the disk is full. The password is not changed: the old one stays in force. Free disk space, then try again.</source>
        <translation>Не удалось записать файл бумажника (%1), как бывает при заполненном диске. Пароль не изменён: старый остаётся в силе. Освободите место на диске и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>QLabel { color: #266C3F; }
</source>
        <translation>QLabel { color: #266C3F; }
</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Перейти к блоку</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Высота блока:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Хеш блока:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Корень Меркла:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>nNonce блока:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>nBits блока:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Время блока:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Сложность блока:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Block Hashrate:</source>
        <translation>Хешрейт блока:</translation>
    </message>
    <message>
        <source>0000 KH/s</source>
        <translation>0000 KH/s</translation>
    </message>
    <message>
        <source>TX Information</source>
        <translation>Информация о транзакции</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>ID транзакции:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Сумма выходов:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Комиссии:</translation>
    </message>
    <message>
        <source>For more detailed information,&lt;br /&gt;please visit &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#000000;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;</source>
        <translation>Подробнее:&lt;br /&gt;&lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#000000;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No such transaction</source>
        <translation>Транзакция не найдена</translation>
    </message>
    <message>
        <source>Not a transaction ID</source>
        <translation>Это не идентификатор транзакции</translation>
    </message>
    <message>
        <source>Unknown: an input&apos;s transaction is not found</source>
        <translation>Неизвестно: транзакция одного из входов не найдена</translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Сетевое оповещение</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Управление монетами</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Количество:</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Байт:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Сумма:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Приоритет:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Комиссия:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Малый выход:</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>После комиссии:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Сдача:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>Выбрать/снять все</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Дерево</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Подтверждения</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Подтверждено</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Копировать адрес</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Копировать метку</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Копировать сумму</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Копировать ID транзакции</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Копировать количество</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Копировать комиссию</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Копировать сумму после комиссии</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Копировать байты</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Копировать приоритет</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Копировать малый выход</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Копировать сдачу</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>наивысший</translation>
    </message>
    <message>
        <source>high</source>
        <translation>высокий</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>выше среднего</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>средний</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>ниже среднего</translation>
    </message>
    <message>
        <source>low</source>
        <translation>низкий</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>наинизший</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Эта метка становится красной, если размер транзакции больше 10000 байт.

 Это значит, что требуется комиссия не менее %1 за КБ.

 Может отличаться на +/- 1 байт на каждый вход.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Транзакции с более высоким приоритетом с большей вероятностью попадут в блок.

Эта метка становится красной, если приоритет ниже «среднего».

 Это значит, что требуется комиссия не менее %1 за КБ.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Эта метка становится красной, если какой-либо получатель получает сумму меньше %1.

 Это значит, что требуется комиссия не менее %2. 

 Суммы меньше 0,546 минимальной комиссии ретрансляции показываются как DUST («пыль»).</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Эта метка становится красной, если сдача меньше %1.

 Это значит, что требуется комиссия не менее %2.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(без метки)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(сдача)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>сдача с %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>New receiving address</source>
        <translation>Новый адрес для получения</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Новый адрес для отправки</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Изменение адреса для получения</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Изменение адреса для отправки</translation>
    </message>
    <message>
        <source>Edit Address</source>
        <translation>Изменить адрес</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Метка</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>Метка, связанная с этой записью адресной книги</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Адрес</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>Адрес, связанный с этой записью адресной книги. Изменять можно только адреса для отправки.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid Quorvane address.</source>
        <translation>Введённый адрес «%1» не является допустимым адресом Quorvane.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>Введённый адрес «%1» уже есть в адресной книге.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Не удалось разблокировать кошелёк.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Не удалось создать новый ключ.</translation>
    </message>
</context>
<context>
    <name>GUIUtil::HelpMessageBox</name>
    <message>
        <source>version</source>
        <translation>версия</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Использование:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>параметры командной строки</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Параметры интерфейса</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Запускать свёрнутым</translation>
    </message>
    <message>
        <source>Quorvane-Qt</source>
        <translation>Quorvane-Qt</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Задать язык, например «de_DE» (по умолчанию: язык системы)</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Показывать заставку при запуске (по умолчанию: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Главное</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 0.0001 recommended.</source>
        <translation>Необязательная комиссия за транзакцию за КБ, которая помогает быстрее обработать ваши транзакции. Большинство транзакций занимает 1 КБ. Рекомендуемая комиссия: 0,0001.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>&amp;Комиссия за транзакцию</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>Зарезервированная сумма не участвует в стейкинге, поэтому её можно потратить в любой момент.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Резерв</translation>
    </message>
    <message>
        <source>Automatically start Quorvane after logging in to the system.</source>
        <translation>Автоматически запускать Quorvane после входа в систему.</translation>
    </message>
    <message>
        <source>&amp;Start Quorvane on system login</source>
        <translation>&amp;Запускать Quorvane при входе в систему</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Отключать базы данных блоков и адресов при завершении работы. Это позволяет перенести их в другой каталог данных, но замедляет завершение работы. Кошелёк отключается всегда.</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Сеть</translation>
    </message>
    <message>
        <source>Automatically open the Quorvane client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Автоматически открыть порт клиента Quorvane на маршрутизаторе. Работает, только если маршрутизатор поддерживает UPnP и эта функция включена.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Пробросить порт через &amp;UPnP</translation>
    </message>
    <message>
        <source>Connect to the Quorvane network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Подключаться к сети Quorvane через SOCKS-прокси (например, при подключении через Tor).</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>&amp;IP прокси:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>IP-адрес прокси (например, 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>По&amp;рт:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Порт прокси (например, 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>&amp;Версия SOCKS:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>Версия SOCKS прокси (например, 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Окно</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Показывать только значок в трее после сворачивания окна.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>&amp;Сворачивать в трей вместо панели задач</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Сворачивать вместо выхода при закрытии окна. Если этот параметр включён, приложение закроется только после выбора «Выход» в меню.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>Сво&amp;рачивать при закрытии</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>Отобра&amp;жение</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>&amp;Язык интерфейса:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting Quorvane.</source>
        <translation>Здесь можно выбрать язык интерфейса. Настройка вступит в силу после перезапуска Quorvane.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>&amp;Единица измерения сумм:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Выберите единицу по умолчанию для отображения в интерфейсе и при отправке монет.</translation>
    </message>
    <message>
        <source>Whether to show Quorvane addresses in the transaction list or not.</source>
        <translation>Показывать ли адреса Quorvane в списке транзакций.</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Показывать ли функции управления монетами.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>default</source>
        <translation>по умолчанию</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting Quorvane.</source>
        <translation>Эта настройка вступит в силу после перезапуска Quorvane.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>Указан недопустимый адрес прокси.</translation>
    </message>
    <message>
        <source>The supplied proxy port is invalid.</source>
        <translation>Указан недопустимый порт прокси.</translation>
    </message>
    <message>
        <source>English</source>
        <comment>the name of this translation&apos;s language, written in that language</comment>
        <translation>Русский</translation>
    </message>
    <message>
        <source>De&amp;tach databases at shutdown</source>
        <translation>Отк&amp;лючать базы данных при выходе</translation>
    </message>
    <message>
        <source>Connect &amp;through SOCKS proxy:</source>
        <translation>По&amp;дключаться через SOCKS-прокси:</translation>
    </message>
    <message>
        <source>Display addresses in &amp;transaction list</source>
        <translation>Показывать адреса в списке &amp;транзакций</translation>
    </message>
    <message>
        <source>Display coin control &amp;features (experts only!)</source>
        <translation>&amp;Управление монетами (для опытных!)</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>out of sync</source>
        <translation>не синхронизировано</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Quorvane Balance&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Баланс Quorvane&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The displayed information may be out of date.&lt;br /&gt; Your software automatically synchronizes with the Quorvane network,&lt;br /&gt; but this process has not completed yet. Please be patient while it does.</source>
        <translation>Показанная информация может быть устаревшей.&lt;br /&gt; Программа автоматически синхронизируется с сетью Quorvane,&lt;br /&gt; но этот процесс ещё не завершён. Пожалуйста, подождите.</translation>
    </message>
    <message>
        <source>Your current spendable Quorvane balance</source>
        <translation>Ваш текущий доступный баланс Quorvane</translation>
    </message>
    <message>
        <source>Total of Quorvane that are presently locked earning network rewards 
 and do not yet count toward your spendable balance</source>
        <translation>Сумма Quorvane, заблокированных в стейкинге ради сетевых вознаграждений, 
 которая пока не входит в доступный баланс</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured 
 and do not count towards your spendable balance</source>
        <translation>Добытый баланс, который ещё не созрел 
 и не входит в доступный баланс</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed 
 and do not yet count toward the spendable balance</source>
        <translation>Сумма транзакций, которые ещё не подтверждены 
 и пока не входят в доступный баланс</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Незрелые:</translation>
    </message>
    <message>
        <source>Your current total Quorvane balance</source>
        <translation>Ваш текущий общий баланс Quorvane</translation>
    </message>
    <message>
        <source>Spendable:</source>
        <translation>Доступно:</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>Стейк:</translation>
    </message>
    <message>
        <source>Unconfirmed:</source>
        <translation>Не подтверждено:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed  
 and do not yet count toward the spendable balance</source>
        <translation>Сумма транзакций, которые ещё не подтверждены  
 и пока не входят в доступный баланс</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Всего:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Recent Transactions&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Последние транзакции&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The displayed information may be out of date.&lt;br /&gt;Your software automatically synchronizes with the Quorvane network after a connection is established,&lt;br /&gt; but this process has not completed yet. Please be patient while it does.</source>
        <translation>Показанная информация может быть устаревшей.&lt;br /&gt;Программа автоматически синхронизируется с сетью Quorvane после установки соединения,&lt;br /&gt; но этот процесс ещё не завершён. Пожалуйста, подождите.</translation>
    </message>
    <message>
        <source>Quorvane not encrypted</source>
        <translation>Кошелёк Quorvane не зашифрован</translation>
    </message>
    <message>
        <source>Click &apos;Settings&apos; then &apos;Encrypt your Quorvane&apos; in the menu bar to encrypt.</source>
        <translation>Чтобы зашифровать, выберите в строке меню «Настройки», затем «Зашифровать кошелёк Quorvane».</translation>
    </message>
    <message>
        <source>Unlock your Quorvane</source>
        <translation>Разблокировать кошелёк Quorvane</translation>
    </message>
    <message>
        <source>Unlock and send transactions will automatically be signed without again prompting for your password until locked or closed. &lt;br /&gt;You will be mining to earn network rewards if you have any mature balance. &lt;br /&gt;Automatic donation of network rewards will be possible, if enabled under &apos;Charity&apos;.</source>
        <translation>После разблокировки отправляемые транзакции будут подписываться автоматически, без повторного запроса пароля, пока кошелёк не будет заблокирован или закрыт. &lt;br /&gt;При наличии зрелого баланса вы будете добывать монеты и получать сетевые вознаграждения. &lt;br /&gt;Если включить на вкладке «Благотворительность», станет возможным автоматическое пожертвование сетевых вознаграждений.</translation>
    </message>
    <message>
        <source>Unlock and send transactions will automatically be signed without again prompting for your password until locked or closed. &lt;br /&gt;You will be mining to earn network rewards if you have any mature balance. &lt;br /&gt;Brevalune donations of network rewards will be possible, if enabled under &apos;Charity.&apos;</source>
        <translation>После разблокировки отправляемые транзакции будут подписываться автоматически, без повторного запроса пароля, пока кошелёк не будет заблокирован или закрыт. &lt;br /&gt;При наличии зрелого баланса вы будете добывать монеты и получать сетевые вознаграждения. &lt;br /&gt;Если включить на вкладке «Благотворительность», станут возможны пожертвования сетевых вознаграждений через Brevalune.</translation>
    </message>
    <message>
        <source>Lock your Quorvane</source>
        <translation>Заблокировать кошелёк Quorvane</translation>
    </message>
    <message>
        <source>Lock and send transactions will prompt you for your passowrd. &lt;br /&gt;You will not earn network rewards while locked and can not automatically donate them.</source>
        <translation>После блокировки при отправке транзакций будет запрашиваться пароль. &lt;br /&gt;Пока кошелёк заблокирован, вы не получаете сетевые вознаграждения и не можете автоматически их жертвовать.</translation>
    </message>
    <message>
        <source>Lock and send transactions will prompt you for your passowrd. &lt;br /&gt;You will not earn network rewards while locked and can not automatically donate them with Brevalune.</source>
        <translation>После блокировки при отправке транзакций будет запрашиваться пароль. &lt;br /&gt;Пока кошелёк заблокирован, вы не получаете сетевые вознаграждения и не можете автоматически жертвовать их через Brevalune.</translation>
    </message>
    <message>
        <source>Please wait and allow more peers to connect</source>
        <translation>Подождите, пока подключится больше узлов</translation>
    </message>
    <message>
        <source>Please wait and allow a stronger connection to the Quorvane network.</source>
        <translation>Подождите, пока соединение с сетью Quorvane станет устойчивее.</translation>
    </message>
    <message>
        <source>Please wait and allow full sync</source>
        <translation>Подождите полной синхронизации</translation>
    </message>
    <message>
        <source>Full network synchronization can take a long time. &lt;br /&gt;Please allow this software to run as often as possible and finish the process.</source>
        <translation>Полная синхронизация с сетью может занять много времени. &lt;br /&gt;Запускайте программу как можно чаще, чтобы она завершила процесс.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>not an https address: %1</source>
        <translation>не адрес https: %1</translation>
    </message>
    <message>
        <source>no reply within %1 seconds</source>
        <translation>нет ответа в течение %1 с</translation>
    </message>
    <message>
        <source>reply larger than %1 bytes</source>
        <translation>ответ больше %1 байт</translation>
    </message>
</context>
<context>
    <name>RPCConsole</name>
    <message>
        <source>Quorvane - Debug window</source>
        <translation>Quorvane — окно отладки</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>Quorvane Core Wallet</source>
        <translation>Кошелёк Quorvane Core</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Имя клиента</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Версия клиента</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Версия OpenSSL</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Дата сборки</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Время запуска</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Число подключений</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>В тестовой сети</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Цепочка блоков</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Текущее число блоков</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Ожидаемое число блоков</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Время последнего блока</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Файл журнала отладки</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Open the Quorvane debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Открыть файл журнала отладки Quorvane из текущего каталога данных. Для больших файлов это может занять несколько секунд.</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Параметры командной строки</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Показать</translation>
    </message>
    <message>
        <source>Show the Quorvane-Qt help message to get a list with possible Quorvane command-line options.</source>
        <translation>Показать справку Quorvane-Qt со списком параметров командной строки Quorvane.</translation>
    </message>
    <message>
        <source> &amp;Information </source>
        <translation> &amp;Информация </translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Очистить консоль</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Консоль</translation>
    </message>
    <message>
        <source>Welcome to the Quorvane RPC console.</source>
        <translation>Добро пожаловать в RPC-консоль Quorvane.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Используйте стрелки вверх и вниз для перемещения по истории и &lt;b&gt;Ctrl-L&lt;/b&gt; для очистки экрана.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Введите &lt;b&gt;help&lt;/b&gt;, чтобы увидеть список доступных команд.</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Отправка монет</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Управление монетами</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Входы...</translation>
    </message>
    <message>
        <source>automatically selected</source>
        <translation>выбраны автоматически</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Недостаточно средств!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Количество:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Байт:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Сумма:</translation>
    </message>
    <message>
        <source>0.00 QRV</source>
        <translation>0.00 QRV</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Приоритет:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>средний</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Комиссия:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Малый выход:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>После комиссии:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Сдача</translation>
    </message>
    <message>
        <source>custom change address</source>
        <translation>свой адрес для сдачи</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Отправить нескольким получателям сразу</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Добавить &amp;получателя</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Удалить все поля транзакции</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Баланс:</translation>
    </message>
    <message>
        <source>123.456 QRV</source>
        <translation>123.456 QRV</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>Подтвердить отправку</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>&amp;Отправить</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Введите адрес Quorvane (например, EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Копировать количество</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Копировать сумму</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Копировать комиссию</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Копировать сумму после комиссии</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Копировать байты</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Копировать приоритет</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Копировать малый выход</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Копировать сдачу</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; на %2 (%3)</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Вы действительно хотите отправить %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>The change goes to %1, an address this wallet does not own.</source>
        <translation>Сдача уйдёт на %1 — адрес, который не принадлежит этому кошельку.</translation>
    </message>
    <message>
        <source>Confirm Send Quorvane</source>
        <translation>Подтвердите отправку Quorvane</translation>
    </message>
    <message>
        <source>Confirm custom change address</source>
        <translation>Подтвердите адрес для сдачи</translation>
    </message>
    <message>
        <source>The change of this payment goes to %1, which is not an address of this wallet: whoever holds its key receives it. Send the change there?</source>
        <translation>Сдача этого платежа уйдёт на %1, а это не адрес этого кошелька: её получит тот, у кого есть ключ от него. Отправить сдачу туда?</translation>
    </message>
    <message>
        <source>Send Quorvane</source>
        <translation>Отправить Quorvane</translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>Сумма платежа должна быть больше 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>Адрес получателя недействителен, проверьте его.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>Сумма превышает ваш баланс.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>С учётом комиссии %1 общая сумма превышает ваш баланс.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Найден повторяющийся адрес: за одну отправку на каждый адрес можно отправить только один раз.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Ошибка: не удалось создать транзакцию.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Ошибка: транзакция отклонена. Это может произойти, если часть монет в кошельке уже потрачена, например если вы пользовались копией wallet.dat и монеты были потрачены в копии, но не отмечены как потраченные здесь.</translation>
    </message>
    <message>
        <source>WARNING: Invalid Quorvane address</source>
        <translation>ВНИМАНИЕ: недопустимый адрес Quorvane</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(без метки)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>ВНИМАНИЕ: неизвестный адрес для сдачи</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>Очистить &amp;всё</translation>
    </message>
    <message>
        <source>Error: The payment needs too many inputs; send a smaller amount or consolidate your coins first.</source>
        <translation>Ошибка: для платежа нужно слишком много входов; отправьте меньшую сумму или сначала объедините монеты.</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pay To:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Получатель:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The Quorvane address to send the payment to  (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Адрес Quorvane, на который отправляется платёж (например, EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Выбрать адрес из адресной книги</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Вставить адрес из буфера обмена</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Удалить этого получателя</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Label:&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Метка:&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Введите метку для этого адреса, чтобы добавить его в адресную книгу</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Сумма:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Введите адрес Quorvane (например, EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Подписи — подписать / проверить сообщение</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>По&amp;дписать сообщение</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Вы можете подписывать сообщения своими адресами, чтобы доказать, что владеете ими. Не подписывайте ничего расплывчатого: фишинговые атаки могут пытаться обманом заставить вас подписать передачу вашей личности. Подписывайте только полностью подробные утверждения, с которыми вы согласны.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Адрес, которым подписывается сообщение (например, EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Выбрать адрес из адресной книги</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Вставить адрес из буфера обмена</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Введите здесь сообщение, которое хотите подписать</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Скопировать текущую подпись в буфер обмена</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this Quorvane address</source>
        <translation>Подписать сообщение, чтобы доказать владение этим адресом Quorvane</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Сбросить все поля подписи сообщения</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Проверить сообщение</translation>
    </message>
    <message>
        <source>Enter the signing Quorvane address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Введите ниже адрес Quorvane подписавшего, сообщение (точно скопируйте переносы строк, пробелы, табуляции и т. п.) и подпись, чтобы проверить сообщение. Не вычитывайте из подписи больше, чем содержится в самом подписанном сообщении, чтобы не стать жертвой атаки «человек посередине».</translation>
    </message>
    <message>
        <source>The account address the message was signed with (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Адрес, которым было подписано сообщение (например, EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified Quorvane account address</source>
        <translation>Проверить, что сообщение подписано указанным адресом Quorvane</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Сбросить все поля проверки сообщения</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Введите адрес Quorvane (например, EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Нажмите «Подписать сообщение», чтобы создать подпись</translation>
    </message>
    <message>
        <source>Enter Quorvane signature</source>
        <translation>Введите подпись Quorvane</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>Введён недопустимый адрес.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>Введённый адрес не связан с ключом.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Проверьте адрес и повторите попытку.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Разблокировка кошелька отменена.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>Закрытый ключ для введённого адреса недоступен.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Не удалось подписать сообщение.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Подписано.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>Не удалось декодировать подпись.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Проверьте подпись и повторите попытку.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>Подпись не соответствует хешу сообщения.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Проверка сообщения не пройдена.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Сообщение проверено.</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Подписать &amp;сообщение</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>Очистить &amp;всё</translation>
    </message>
    <message>
        <source>Verify &amp;Message</source>
        <translation>Проверить &amp;сообщение</translation>
    </message>
</context>
<context>
    <name>StakeForCharityDialog</name>
    <message>
        <source>Stake For Charity</source>
        <translation>Стейкинг для благотворительности</translation>
    </message>
    <message>
        <source>Percentage of your network rewards (stake rewards) to send</source>
        <translation>Доля ваших сетевых вознаграждений (наград за стейкинг) для отправки</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span&gt;Percentage to give:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span&gt;Процент отчислений:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Minimum amount to send</source>
        <translation>Минимальная сумма для отправки</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Minimum Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Минимальная сумма:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum amount to send</source>
        <translation>Максимальная сумма для отправки</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Maximum Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Максимальная сумма:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter whole numbers 1 - 100</source>
        <translation>Введите целое число от 1 до 100</translation>
    </message>
    <message>
        <source>Account address to send percentage of network rewards to</source>
        <translation>Адрес, на который отправляется доля сетевых вознаграждений</translation>
    </message>
    <message>
        <source>                                    Charity Select:</source>
        <translation>                                    Благотворительная организация:</translation>
    </message>
    <message>
        <source>Select an Quorvane Orvalith™ or select &apos;Manual Address Entry&apos; to enter any Quorvane address.</source>
        <translation>Выберите Quorvane Orvalith™ или «Ввести адрес вручную», чтобы указать любой адрес Quorvane.</translation>
    </message>
    <message>
        <source>Manual Address Entry</source>
        <translation>Ввести адрес вручную</translation>
    </message>
    <message>
        <source>Quorvane Foundation</source>
        <translation>Фонд Quorvane</translation>
    </message>
    <message>
        <source>Click to download the current Quorvane Orvaliths™ </source>
        <translation>Нажмите, чтобы загрузить актуальный список Quorvane Orvaliths™ </translation>
    </message>
    <message>
        <source>Refresh Charities</source>
        <translation>Обновить список организаций</translation>
    </message>
    <message>
        <source>                                    Charity Address:</source>
        <translation>                                    Адрес организации:</translation>
    </message>
    <message>
        <source>Quorvane address to send percentage of network rewards to after maturity.</source>
        <translation>Адрес Quorvane, на который после созревания отправляется доля сетевых вознаграждений.</translation>
    </message>
    <message>
        <source>Enter account address to send to</source>
        <translation>Введите адрес получателя</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Выбрать адрес из адресной книги</translation>
    </message>
    <message>
        <source>Copy the current Quorvane address to the system clipboard</source>
        <translation>Скопировать текущий адрес Quorvane в буфер обмена</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>The amount left over returned to you (expert only, safe to ignore)</source>
        <translation>Остаток, возвращаемый вам (для опытных, можно не заполнять)</translation>
    </message>
    <message>
        <source>                                    Change Address:</source>
        <translation>                                    Адрес для сдачи:</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Save any changes and enable Quorvane Brevalune™ &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Сохранить изменения и включить Quorvane Brevalune™ &lt;/span&gt;</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Disable Quorvane Brevalune™ &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Отключить Quorvane Brevalune™ &lt;/span&gt;</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Quorvane Brevalune™ allows you to automatically send up to 100% of your network rewards to another Quorvane address after it matures. Note that you pay the transaction fee (min .0001 QRV) in addition to the percentage. </source>
        <translation>Quorvane Brevalune™ позволяет автоматически отправлять до 100% ваших сетевых вознаграждений на другой адрес Quorvane после их созревания. Учтите, что комиссию за транзакцию (не менее 0,0001 QRV) вы платите сверх указанного процента. </translation>
    </message>
    <message>
        <source>Learn more at </source>
        <translation>Подробнее: </translation>
    </message>
    <message>
        <source> % </source>
        <translation> % </translation>
    </message>
    <message>
        <source>Enter Quorvane Address</source>
        <translation>Введите адрес Quorvane</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(необязательно)</translation>
    </message>
    <message>
        <source>Thank you for giving to The Quorvane Foundation 

</source>
        <translation>Спасибо за пожертвование в Фонд Quorvane 

</translation>
    </message>
    <message>
        <source>You are sending to manually entered address: </source>
        <translation>Вы отправляете на адрес, введённый вручную: </translation>
    </message>
    <message>
        <source>The entered address:&lt;br /&gt; </source>
        <translation>Введённый адрес:&lt;br /&gt; </translation>
    </message>
    <message>
        <source> is invalid. &lt;br /&gt;Please check the address and try again &lt;br /&gt;or select from the drop-down menu.</source>
        <translation> недопустим. &lt;br /&gt;Проверьте адрес и повторите попытку &lt;br /&gt;или выберите его из списка.</translation>
    </message>
    <message>
        <source>The entered address: &lt;br /&gt; </source>
        <translation>Введённый адрес: &lt;br /&gt; </translation>
    </message>
    <message>
        <source> &lt;br /&gt;is your own. &lt;br /&gt;Please check the address and try again &lt;br /&gt;or select from the drop-down menu.</source>
        <translation> &lt;br /&gt;принадлежит вам. &lt;br /&gt;Проверьте адрес и повторите попытку &lt;br /&gt;или выберите его из списка.</translation>
    </message>
    <message>
        <source>Please enter whole numbers, 1 through 100, for percentage</source>
        <translation>Введите целое число от 1 до 100 для процента</translation>
    </message>
    <message>
        <source>Min Amount is too low, please re-enter.</source>
        <translation>Минимальная сумма слишком мала, введите снова.</translation>
    </message>
    <message>
        <source>Max Amount is too high, please re-enter.</source>
        <translation>Максимальная сумма слишком велика, введите снова.</translation>
    </message>
    <message>
        <source>Min Amount is not a number, please re-enter.</source>
        <translation>Минимальная сумма не является числом, введите снова.</translation>
    </message>
    <message>
        <source>Min Amount is too high, please re-enter.</source>
        <translation>Минимальная сумма слишком велика, введите снова.</translation>
    </message>
    <message>
        <source>Max Amount is not a number, please re-enter.</source>
        <translation>Максимальная сумма не является числом, введите снова.</translation>
    </message>
    <message>
        <source>Max Amount is too low, please re-enter.</source>
        <translation>Максимальная сумма слишком мала, введите снова.</translation>
    </message>
    <message>
        <source>Min Amount more than Max Amount, please re-enter.</source>
        <translation>Минимальная сумма больше максимальной, введите снова.</translation>
    </message>
    <message>
        <source>Confirm stake for charity</source>
        <translation>Подтвердите стейкинг для благотворительности</translation>
    </message>
    <message>
        <source>Send %1% of every stake reward to this address?

%2</source>
        <translation>Отправлять %1% каждой награды за стейкинг на этот адрес?

%2</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Ничего не сохранено.</translation>
    </message>
    <message>
        <source>The settings could not be saved in the wallet file.</source>
        <translation>Не удалось сохранить настройки в файле кошелька.</translation>
    </message>
    <message>
        <source>Quorvane Brevalune is now off and saved off.</source>
        <translation>Quorvane Brevalune отключён, и это сохранено.</translation>
    </message>
    <message>
        <source>Quorvane Brevalune is now off, but the wallet file could not be written.</source>
        <translation>Quorvane Brevalune отключён, но файл кошелька не удалось записать.</translation>
    </message>
    <message>
        <source>Data refreshed from </source>
        <translation>Данные обновлены с </translation>
    </message>
    <message>
        <source>&lt;br /&gt;Select a cause you find charitable&lt;br /&gt;and click the &apos;Enable&apos; button to apply changes.</source>
        <translation>&lt;br /&gt;Выберите дело, которое считаете благим,&lt;br /&gt;и нажмите «Включить», чтобы применить изменения.</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Click the &apos;Enable&apos; button above to save &lt;br /&gt;and start Quorvane Brevalune.</source>
        <translation>&lt;br /&gt;Нажмите кнопку «Включить» выше, чтобы сохранить &lt;br /&gt;и запустить Quorvane Brevalune.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Your donation will be used by the %1 &lt;br /&gt;under the guidance of the board and community.</source>
        <translation>Ваше пожертвование будет направлено в %1 &lt;br /&gt;и использовано под руководством правления и сообщества.</translation>
    </message>
    <message>
        <source>You can donate to any Quorvane address you wish.</source>
        <translation>Вы можете жертвовать на любой адрес Quorvane.</translation>
    </message>
    <message>
        <source>Thank you for donating to the %1</source>
        <translation>Спасибо за пожертвование в %1</translation>
    </message>
    <message>
        <source>You must unlock your Quorvane software &lt;br /&gt;for Quorvane Brevalune to proceed to: </source>
        <translation>Разблокируйте кошелёк Quorvane, &lt;br /&gt;чтобы Quorvane Brevalune продолжил отправку на адрес: </translation>
    </message>
    <message>
        <source>Please enter the Quorvane address &lt;br /&gt;or select from the drop-down &lt;br /&gt;and then click &apos;Enable&apos;</source>
        <translation>Введите адрес Quorvane &lt;br /&gt;или выберите его из списка, &lt;br /&gt;а затем нажмите «Включить»</translation>
    </message>
    <message>
        <source>Please unlock your Quorvane software for sending (not staking only) &lt;br /&gt; for Quorvane Brevalune to proceed.</source>
        <translation>Разблокируйте кошелёк Quorvane для отправки (не только для стейкинга), &lt;br /&gt; чтобы Quorvane Brevalune мог продолжить.</translation>
    </message>
    <message>
        <source>Please unlock your Quorvane software for spending, not staking only, &lt;br /&gt;for Quorvane Brevalune to proceed.</source>
        <translation>Разблокируйте кошелёк Quorvane для расходования, а не только для стейкинга, &lt;br /&gt;чтобы Quorvane Brevalune мог продолжить.</translation>
    </message>
    <message>
        <source>The entered change address:&lt;br /&gt;&quot;%1&quot; &lt;br /&gt;is invalid. &lt;br /&gt;Please check the address and try again.</source>
        <translation>Введённый адрес для сдачи:&lt;br /&gt;«%1» &lt;br /&gt;недопустим. &lt;br /&gt;Проверьте адрес и повторите попытку.</translation>
    </message>
    <message>
        <source>The entered change address:&lt;br /&gt;&quot;%1&quot;&lt;br /&gt;is not your own. &lt;br /&gt;Please check the address and try again.</source>
        <translation>Введённый адрес для сдачи:&lt;br /&gt;«%1»&lt;br /&gt;вам не принадлежит. &lt;br /&gt;Проверьте адрес и повторите попытку.</translation>
    </message>
    <message>
        <source>Quorvane Brevalune enabled to:&lt;br /&gt; %1 at a rate of %2%</source>
        <translation>Quorvane Brevalune включён на адрес:&lt;br /&gt; %1 с долей %2%</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Загрузка...</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Digging</source>
        <translation>Добыча</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:900; color: #000000;&quot;&gt;Quorvane Network Statistics&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:900; color: #000000;&quot;&gt;Статистика сети Quorvane&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Block Height&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Высота блока&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00000</source>
        <translation>00000</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW Block Reward&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(ended)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Награда за блок PoW&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(завершено)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW Difficulty&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(ended)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Сложность PoW&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(завершено)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0.0002</source>
        <translation>0.0002</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoS Difficulty&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Сложность PoS&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Net Hashrate&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Хешрейт сети&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 MH/s</source>
        <translation>0 MH/s</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Last Block Time&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Время последнего блока&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Connections&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Подключения&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Current QRV Supply&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Текущий объём QRV&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>250</source>
        <translation>250</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Your Stake Weight&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Ваш вес стейка&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Network Stake Weight&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Вес стейка сети&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Current Mining Phase&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Текущая фаза добычи&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>POW</source>
        <translation>POW</translation>
    </message>
    <message>
        <source>Update Statistics</source>
        <translation>Обновить статистику</translation>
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
        <translation>Обновить статистику %1</translation>
    </message>
</context>
<context>
    <name>TovrikGUI</name>
    <message>
        <source>A fatal error occurred. Quorvane can no longer continue safely and will quit.</source>
        <translation>Произошла критическая ошибка. Quorvane больше не может безопасно продолжать работу и будет закрыт.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n секунду назад</numerusform>
            <numerusform>%n секунды назад</numerusform>
            <numerusform>%n секунд назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n минуту назад</numerusform>
            <numerusform>%n минуты назад</numerusform>
            <numerusform>%n минут назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n час назад</numerusform>
            <numerusform>%n часа назад</numerusform>
            <numerusform>%n часов назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n день назад</numerusform>
            <numerusform>%n дня назад</numerusform>
            <numerusform>%n дней назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>Synchronizing with the Quorvane network...</source>
        <translation>Синхронизация с сетью Quorvane...</translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>осталось ~%n блок</numerusform>
            <numerusform>осталось ~%n блока</numerusform>
            <numerusform>осталось ~%n блоков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %1 of %n blocks of Quorvane history (%2% done).</source>
        <translation>
            <numerusform>Загружено %1 из %n блока истории Quorvane (%2% готово).</numerusform>
            <numerusform>Загружено %1 из %n блоков истории Quorvane (%2% готово).</numerusform>
            <numerusform>Загружено %1 из %n блоков истории Quorvane (%2% готово).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %n blocks of transaction history.</source>
        <translation>
            <numerusform>Загружен %n блок истории транзакций.</numerusform>
            <numerusform>Загружено %n блока истории транзакций.</numerusform>
            <numerusform>Загружено %n блоков истории транзакций.</numerusform>
        </translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Синхронизировано</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Догоняем сеть...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>Последний полученный блок создан %1.</translation>
    </message>
    <message>
        <source>You are not currently donating your network rewards to a charity</source>
        <translation>Сейчас вы не жертвуете сетевые вознаграждения на благотворительность</translation>
    </message>
    <message>
        <source>Earning network rewards&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Estimated time to earn your next network reward is %3</source>
        <translation>Стейкинг идёт&lt;br&gt;Ваш вес: %1&lt;br&gt;Вес сети: %2&lt;br&gt;Ожидаемое время до следующего вознаграждения: %3</translation>
    </message>
    <message>
        <source>Thank you for donating your network rewards to charity</source>
        <translation>Спасибо, что жертвуете сетевые вознаграждения на благотворительность</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is locked</source>
        <translation>Стейкинг не идёт: кошелёк заблокирован</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is offline</source>
        <translation>Стейкинг не идёт: нет подключения к сети</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is syncing</source>
        <translation>Стейкинг не идёт: идёт синхронизация</translation>
    </message>
    <message>
        <source>Not earning network rewards</source>
        <translation>Стейкинг не идёт</translation>
    </message>
    <message>
        <source>Not earning network rewards because you don&apos;t have mature Quorvane</source>
        <translation>Стейкинг не идёт: нет зрелых монет Quorvane</translation>
    </message>
    <message>
        <source>&lt;b&gt;Not encrypted&lt;/b&gt;</source>
        <translation>&lt;b&gt;Не зашифрован&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>&lt;b&gt;Зашифрован&lt;/b&gt; и сейчас &lt;b&gt;заблокирован&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>&lt;b&gt;Зашифрован&lt;/b&gt; и сейчас &lt;b&gt;разблокирован&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Quorvane® Core - Wallet v1.9.5</source>
        <translation>Quorvane® Core — кошелёк v1.9.5</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Обзор</translation>
    </message>
    <message>
        <source>Show general overview of your Quorvane balance</source>
        <translation>Показать общий обзор баланса Quorvane</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>Отп&amp;равить</translation>
    </message>
    <message>
        <source>Send to an Quorvane address</source>
        <translation>Отправить на адрес Quorvane</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Получить</translation>
    </message>
    <message>
        <source>Show your list of Quorvane addresses for receiving Quorvane</source>
        <translation>Показать список ваших адресов Quorvane для получения</translation>
    </message>
    <message>
        <source>&amp;Charity</source>
        <translation>&amp;Благотворительность</translation>
    </message>
    <message>
        <source>Stake your Quorvane for an Quorvane Orvalith™ or address of your choice</source>
        <translation>Направить стейкинг Quorvane на Quorvane Orvalith™ или выбранный вами адрес</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Транзакции</translation>
    </message>
    <message>
        <source>Browse your Quorvane transaction history</source>
        <translation>Просмотреть историю транзакций Quorvane</translation>
    </message>
    <message>
        <source>&amp;Addresses</source>
        <translation>&amp;Адреса</translation>
    </message>
    <message>
        <source>Edit the list of your stored Quorvane addresses and labels</source>
        <translation>Изменить список сохранённых адресов Quorvane и меток</translation>
    </message>
    <message>
        <source>&amp;Explorer</source>
        <translation>Обо&amp;зреватель</translation>
    </message>
    <message>
        <source>Explore your copy of the Quorvane blockchain</source>
        <translation>Обзор вашей копии блокчейна Quorvane</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>Стат&amp;истика</translation>
    </message>
    <message>
        <source>View Quorvane network statistics</source>
        <translation>Просмотреть статистику сети Quorvane</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Выйти из приложения</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <translation>&amp;О Quorvane</translation>
    </message>
    <message>
        <source>Show information about Quorvane</source>
        <translation>Показать информацию о Quorvane</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>О &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Показать информацию о Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Параметры...</translation>
    </message>
    <message>
        <source>Modify configuration options for your Quorvane</source>
        <translation>Изменить параметры кошелька Quorvane</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>&amp;Показать / скрыть</translation>
    </message>
    <message>
        <source>&amp;Encrypt your Quorvane...</source>
        <translation>&amp;Зашифровать кошелёк Quorvane...</translation>
    </message>
    <message>
        <source>Encrypt your Quorvane</source>
        <translation>Зашифровать кошелёк Quorvane</translation>
    </message>
    <message>
        <source>&amp;Backup your Quorvane...</source>
        <translation>Создать &amp;резервную копию Quorvane...</translation>
    </message>
    <message>
        <source>Backup your Quorvane to another location</source>
        <translation>Сохранить резервную копию кошелька Quorvane в другом месте</translation>
    </message>
    <message>
        <source>&amp;Change password...</source>
        <translation>&amp;Сменить пароль...</translation>
    </message>
    <message>
        <source>Change the password used for your Quorvane encryption</source>
        <translation>Сменить пароль шифрования кошелька Quorvane</translation>
    </message>
    <message>
        <source>&amp;Unlock your Quorvane...</source>
        <translation>&amp;Разблокировать кошелёк Quorvane...</translation>
    </message>
    <message>
        <source>Prompt for password to unlock your Quorvane</source>
        <translation>Запросить пароль для разблокировки кошелька Quorvane</translation>
    </message>
    <message>
        <source>&amp;Lock your Quorvane.</source>
        <translation>За&amp;блокировать кошелёк Quorvane.</translation>
    </message>
    <message>
        <source>Lock your Quorvane</source>
        <translation>Заблокировать кошелёк Quorvane</translation>
    </message>
    <message>
        <source>Sign &amp;message...</source>
        <translation>Подписать &amp;сообщение...</translation>
    </message>
    <message>
        <source>&amp;Verify message...</source>
        <translation>&amp;Проверить сообщение...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Экспортировать данные текущей вкладки в файл</translation>
    </message>
    <message>
        <source>&amp;Debug window</source>
        <translation>Окно о&amp;тладки</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Открыть консоль отладки и диагностики</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Панель вкладок</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[testnet]</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to the Quorvane network</source>
        <translation>
            <numerusform>%n активное подключение к сети Quorvane</numerusform>
            <numerusform>%n активных подключения к сети Quorvane</numerusform>
            <numerusform>%n активных подключений к сети Quorvane</numerusform>
        </translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the Quorvane network.  Do you want to pay the fee?</source>
        <translation>Размер этой транзакции превышает лимит. Вы всё равно можете отправить её с комиссией %1, которая достанется узлам, обрабатывающим вашу транзакцию, и поможет поддержать сеть Quorvane. Заплатить комиссию?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Подтвердите комиссию за транзакцию</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Отправленная транзакция</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Входящая транзакция</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Дата: %1
Сумма: %2
Тип: %3
Адрес: %4
</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>Обработка URI</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid Quorvane address or malformed URI parameters.</source>
        <translation>Не удалось разобрать URI! Причиной может быть недопустимый адрес Quorvane или неверные параметры URI.</translation>
    </message>
    <message>
        <source>Backup Quorvane</source>
        <translation>Резервная копия Quorvane</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Данные кошелька (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Не удалось создать резервную копию</translation>
    </message>
    <message>
        <source>There was an error trying to save the Quorvane data to the new location.</source>
        <translation>Не удалось сохранить данные Quorvane в новое место.</translation>
    </message>
    <message>
        <source>Runaway exception</source>
        <translation>Необработанное исключение</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
</context>
<context>
    <name>TovrikUnits</name>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Whole Quorvane unit &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Целая единица Quorvane &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Milli-Quorvane unit (1 / 1,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Милли-Quorvane (1 / 1 000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Micro-Quorvane unit (1 / 1,000,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Микро-Quorvane (1 / 1 000 000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Debit</source>
        <translation>Дебет</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Кредит</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Создано</translation>
    </message>
    <message>
        <source>From</source>
        <translation>От</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Кому</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>свой адрес</translation>
    </message>
    <message>
        <source>label</source>
        <translation>метка</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>созреет через %n блок</numerusform>
            <numerusform>созреет через %n блока</numerusform>
            <numerusform>созреет через %n блоков</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>не принято</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Комиссия за транзакцию</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Отладочная информация</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Транзакция</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Входы</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>true</source>
        <translation>истина</translation>
    </message>
    <message>
        <source>false</source>
        <translation>ложь</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Открыта на %n блок</numerusform>
            <numerusform>Открыта на %n блока</numerusform>
            <numerusform>Открыта на %n блоков</numerusform>
        </translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Открыта до %1</translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>конфликт</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/офлайн</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/не подтверждено</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmations</source>
        <translation>
            <numerusform>%n подтверждение</numerusform>
            <numerusform>%n подтверждения</numerusform>
            <numerusform>%n подтверждений</numerusform>
        </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, ещё не разослана в сеть</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, разослана через %n узел</numerusform>
            <numerusform>, разослана через %n узла</numerusform>
            <numerusform>, разослана через %n узлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Чистая сумма</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID транзакции</translation>
    </message>
    <message>
        <source>Generated coins must mature 60 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Созданные монеты должны созреть в течение 60 блоков, прежде чем их можно будет потратить. Когда вы создали этот блок, он был разослан в сеть для добавления в цепочку блоков. Если он не попадёт в цепочку, его состояние изменится на «не принято» и потратить его будет нельзя. Так иногда бывает, если другой узел создаёт блок в течение нескольких секунд после вашего.</translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction Details</source>
        <translation>Подробности транзакции</translation>
    </message>
    <message>
        <source>This shows a detailed description of the transaction</source>
        <translation>Здесь показано подробное описание транзакции</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmations)</source>
        <translation>
            <numerusform>Подтверждена (%n подтверждение)</numerusform>
            <numerusform>Подтверждена (%n подтверждения)</numerusform>
            <numerusform>Подтверждена (%n подтверждений)</numerusform>
        </translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Открыта до %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Открыта ещё на %n блок</numerusform>
            <numerusform>Открыта ещё на %n блока</numerusform>
            <numerusform>Открыта ещё на %n блоков</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Офлайн</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Не подтверждена</translation>
    </message>
    <message>
        <source>Confirming (%1 of %2 recommended confirmations)</source>
        <translation>Подтверждается (%1 из %2 рекомендуемых подтверждений)</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>Конфликт</translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmations, will be available after %1)</source>
        <translation>
            <numerusform>Незрелая (%n подтверждение, будет доступна после %1)</numerusform>
            <numerusform>Незрелая (%n подтверждения, будет доступна после %1)</numerusform>
            <numerusform>Незрелая (%n подтверждений, будет доступна после %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Этот блок не был получен другими узлами и, вероятно, не будет принят!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Создана, но не принята</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Добыто</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Отправлено на</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Получено на</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Получено от</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Платёж самому себе</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(н/д)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Статус транзакции. Наведите указатель на это поле, чтобы увидеть число подтверждений.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Дата и время получения транзакции.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Тип транзакции.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Адрес назначения транзакции.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Сумма, списанная с баланса или зачисленная на него.</translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>На этой неделе</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>В этом месяце</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>В прошлом месяце</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>В этом году</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Период...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Получено на</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Отправлено на</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>Себе</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Добыто</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Введите адрес или метку для поиска</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Мин. сумма</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Копировать адрес</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Копировать метку</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Копировать сумму</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Копировать ID транзакции</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Изменить метку</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Показать подробности транзакции</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Период:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Платёж самому себе</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Экспорт данных транзакций</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Файл CSV (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Подтверждено</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Не удалось записать в файл %1.</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Отправка...</translation>
    </message>
</context>
<context>
    <name>tovrik-core</name>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Внимание: заканчивается место на диске!</translation>
    </message>
    <message>
        <source>Warning: The wallet database could not be written (%s). Free disk space, then restart: the database logs keep what was written before.</source>
        <translation>Внимание: не удалось записать базу данных кошелька (%s). Освободите место на диске и перезапустите программу: журналы базы данных сохраняют всё, что было записано ранее.</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Неверная сумма для -paytxfee=&lt;amount&gt;: «%s»</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Внимание: установлено очень большое значение -paytxfee! Это комиссия, которую вы заплатите при отправке транзакции.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Неверная сумма для -mininput=&lt;amount&gt;: «%s»</translation>
    </message>
    <message>
        <source>Invalid value for %s: &apos;%s&apos; (a whole number from %lld to %lld)</source>
        <translation>Неверное значение для %s: «%s» (целое число от %lld до %lld)</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>Кошелёк %s находится вне каталога данных %s.</translation>
    </message>
    <message>
        <source>Cannot write the lock file %s: %s</source>
        <translation>Не удалось записать файл блокировки %s: %s</translation>
    </message>
    <message>
        <source>Cannot lock the lock file %s: %s</source>
        <translation>Не удалось заблокировать файл блокировки %s: %s</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  Quorvane is probably already running.</source>
        <translation>Не удалось заблокировать каталог данных %s. Вероятно, Quorvane уже запущен.</translation>
    </message>
    <message>
        <source>Salvage of %s failed</source>
        <translation>Не удалось восстановить %s</translation>
    </message>
    <message>
        <source>%s corrupt, salvage failed</source>
        <translation>%s повреждён, восстановить не удалось</translation>
    </message>
    <message>
        <source>no key could be recovered</source>
        <translation>не удалось восстановить ни одного ключа</translation>
    </message>
    <message>
        <source>no record could be recovered</source>
        <translation>не удалось восстановить ни одной записи</translation>
    </message>
    <message>
        <source>; the file is left as it was.</source>
        <translation>; файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>Salvaged %u keys of %s (key records only).</source>
        <translation>Восстановлено %u ключей из %s (только записи ключей).</translation>
    </message>
    <message>
        <source>Warning: %s corrupt, data salvaged! %u of %u records recovered, %u of them keys.</source>
        <translation>Внимание: %s повреждён, данные восстановлены! Восстановлено записей: %u из %u, из них ключей: %u.</translation>
    </message>
    <message>
        <source> %u key records could not be read and were dropped.</source>
        <translation> Не удалось прочитать записи ключей (%u), они отброшены.</translation>
    </message>
    <message>
        <source> The file was damaged: records in the damaged part are lost.</source>
        <translation> Файл был повреждён: записи в повреждённой части утеряны.</translation>
    </message>
    <message>
        <source> Some records could not be stored and are lost.</source>
        <translation> Некоторые записи не удалось сохранить, они утеряны.</translation>
    </message>
    <message>
        <source> Original %s saved as %s in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation> Исходный %s сохранён как %s в %s; если баланс или транзакции неверны, восстановите кошелёк из резервной копии.</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Проверка целостности базы данных...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Ошибка инициализации среды базы данных %s! Для восстановления СДЕЛАЙТЕ РЕЗЕРВНУЮ КОПИЮ ЭТОГО КАТАЛОГА, затем удалите из него всё, кроме wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Запрошена неизвестная версия прокси -socks: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>В -onlynet указана неизвестная сеть: «%s»</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Неверный адрес -proxy: «%s»</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Неверный адрес -tor: «%s»</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>Не удалось разрешить адрес -bind: «%s»</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Не удалось начать прослушивание ни на одном порту. Если вам это и нужно, используйте -listen=0.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Не удалось разрешить адрес -externalip: «%s»</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Неверная сумма для -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Не удалось подписать контрольную точку. Неверный checkpointkey?
</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Ошибка загрузки blkindex.dat</translation>
    </message>
    <message>
        <source>%s: the output is in debug.log; the node does not start with this option.</source>
        <translation>%s: результат записан в debug.log; с этим параметром узел не запускается.</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Загрузка индекса блоков...</translation>
    </message>
    <message>
        <source>A stop was requested while the block index loaded: the node does not start.</source>
        <translation>Во время загрузки индекса блоков была запрошена остановка: узел не запускается.</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Повторное сканирование...</translation>
    </message>
    <message>
        <source>Warning: the wallet rescan stopped at a block that could not be read; transactions after it may be missing. See debug.log.</source>
        <translation>Внимание: повторное сканирование кошелька остановилось на блоке, который не удалось прочитать; транзакции после него могут отсутствовать. См. debug.log.</translation>
    </message>
    <message>
        <source>Zapping all transactions from wallet...</source>
        <translation>Удаление всех транзакций из кошелька...</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Ошибка загрузки wallet.dat: кошелёк повреждён</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Загрузка кошелька...</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Внимание: ошибка чтения wallet.dat! Все ключи прочитаны верно, но данные транзакций или записи адресной книги могут отсутствовать или быть неверными.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of Quorvane</source>
        <translation>Ошибка загрузки wallet.dat: кошельку нужна более новая версия Quorvane</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart Quorvane to complete</source>
        <translation>Кошелёк потребовалось перезаписать: перезапустите Quorvane для завершения</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Ошибка загрузки wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Невозможно понизить версию кошелька</translation>
    </message>
    <message>
        <source>Cannot initialize keypool</source>
        <translation>Не удалось инициализировать пул ключей</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Не удалось записать адрес по умолчанию</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Импорт файла данных блокчейна.</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Импорт файла начальной загрузки блокчейна.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Загрузка адресов...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Ошибка: не удалось запустить узел</translation>
    </message>
    <message>
        <source>Cannot open the log file %s</source>
        <translation>Не удалось открыть файл журнала %s</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Загрузка завершена</translation>
    </message>
    <message>
        <source>Cannot use %s: %s</source>
        <translation>Невозможно использовать %s: %s</translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation>Ошибка: %s</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Параметры создания блоков:</translation>
    </message>
    <message>
        <source>SSL options: (see the Quorvane manual for SSL setup instructions)</source>
        <translation>Параметры SSL: (инструкции по настройке SSL см. в руководстве Quorvane)</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Эта справка</translation>
    </message>
    <message>
        <source>Specify configuration file (default: quorvane.conf)</source>
        <translation>Указать файл конфигурации (по умолчанию: quorvane.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: quorvaned.pid)</source>
        <translation>Указать pid-файл (по умолчанию: quorvaned.pid)</translation>
    </message>
    <message>
        <source>Specify data directory</source>
        <translation>Указать каталог данных</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Указать файл кошелька (внутри каталога данных)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Размер кэша базы данных в мегабайтах (по умолчанию: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Размер дискового журнала базы данных в мегабайтах (по умолчанию: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Тайм-аут подключения в миллисекундах (по умолчанию: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Подключаться через SOCKS-прокси</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Версия используемого SOCKS-прокси (4-5, по умолчанию: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Использовать прокси для доступа к скрытым сервисам Tor (по умолчанию: как -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Разрешить поиск в DNS для -addnode, -seednode и -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 5757 or testnet: 15757)</source>
        <translation>Принимать подключения на &lt;port&gt; (по умолчанию: 5757, в тестовой сети: 15757)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Поддерживать не более &lt;n&gt; подключений к узлам (по умолчанию: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Добавить узел для подключения и стараться поддерживать соединение открытым</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Подключаться только к указанным узлам</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Подключиться к узлу, чтобы получить адреса других узлов, и отключиться</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Указать свой публичный адрес</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Подключаться только к узлам в сети &lt;net&gt; (IPv4, IPv6 или Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Определять свой IP-адрес (по умолчанию: 1 при прослушивании и без -externalip)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 (off)</source>
        <translation>Искать узлы через IRC (по умолчанию: 0 (выкл.)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Принимать подключения извне (по умолчанию: 1, если нет -proxy или -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Привязаться к указанному адресу. Для IPv6 используйте запись [host]:port</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Искать узлы через DNS (по умолчанию: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Стейкинг монет для поддержки сети и получения вознаграждения (по умолчанию: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Синхронизировать время с другими узлами. Отключите, если время в вашей системе точное, например синхронизируется по NTP (по умолчанию: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Политика синхронизации контрольных точек (по умолчанию: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Порог отключения узлов, нарушающих правила (по умолчанию: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Число секунд, в течение которых нарушающим правила узлам запрещено переподключаться (по умолчанию: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Максимальный буфер приёма на подключение, &lt;n&gt;*1000 байт (по умолчанию: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Максимальный буфер отправки на подключение, &lt;n&gt;*1000 байт (по умолчанию: 1000)</translation>
    </message>
    <message>
        <source>Use UPnP to map the listening port (default: 1 when listening)</source>
        <translation>Использовать UPnP для проброса порта прослушивания (по умолчанию: 1 при прослушивании)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Отключать базы данных блоков и адресов. Увеличивает время завершения работы (по умолчанию: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Комиссия за КБ, добавляемая к отправляемым вами транзакциям</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0.01)</source>
        <translation>При создании транзакций игнорировать входы со значением меньше этого (по умолчанию: 0.01)</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Принимать команды из командной строки и JSON-RPC</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Использовать тестовую сеть</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Выводить дополнительную отладочную информацию. Включает все остальные параметры -debug*</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Выводить дополнительную отладочную информацию о сети</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Добавлять метку времени к отладочному выводу</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Сжимать файл debug.log при запуске клиента (по умолчанию: 1, если нет -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Выводить трассировку и отладочную информацию в консоль вместо файла debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Имя пользователя для подключений JSON-RPC</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Пароль для подключений JSON-RPC</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 5758 or testnet: 15758)</source>
        <translation>Принимать подключения JSON-RPC на &lt;port&gt; (по умолчанию: 5758, в тестовой сети: 15758)</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Разрешить подключения JSON-RPC с указанного IP-адреса</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt; (default: 127.0.0.1)</source>
        <translation>Отправлять команды узлу, запущенному на &lt;ip&gt; (по умолчанию: 127.0.0.1)</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Выполнить команду при смене лучшего блока (%s в команде заменяется хешем блока)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Выполнить команду при изменении транзакции кошелька (%s в команде заменяется на TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Требовать подтверждения для сдачи (по умолчанию: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Требовать, чтобы скрипты транзакций использовали канонические операторы PUSH (по умолчанию: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Выполнить команду при получении соответствующего оповещения (%s в команде заменяется сообщением)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Обновить кошелёк до последнего формата</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Размер пула ключей &lt;n&gt; (по умолчанию: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Повторно просканировать цепочку блоков в поисках недостающих транзакций кошелька</translation>
    </message>
    <message>
        <source>Clear list of orphaned wallet transactions (implies -rescan)</source>
        <translation>Очистить список осиротевших транзакций кошелька (включает -rescan)</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Попытаться восстановить закрытые ключи из повреждённого wallet.dat</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Сколько блоков проверять при запуске (по умолчанию: 2500, 0 = все)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Насколько тщательно проверять блоки (0-6, по умолчанию: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Импортировать блоки из внешнего файла blk000?.dat</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Минимальный размер блока в байтах (по умолчанию: 0)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 250000)</source>
        <translation>Максимальный размер блока в байтах (по умолчанию: 250000)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Максимальный размер высокоприоритетных транзакций с низкой комиссией в байтах (по умолчанию: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Использовать OpenSSL (https) для подключений JSON-RPC</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Файл сертификата сервера (по умолчанию: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Закрытый ключ сервера (по умолчанию: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Допустимые шифры (по умолчанию: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>ВНИМАНИЕ: обнаружена неверная контрольная точка! Показанные транзакции могут быть неверными! Возможно, нужно обновить программу или сообщить разработчикам.</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Внимание: эта версия устарела, требуется обновление!</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>ВНИМАНИЕ: обнаружено нарушение синхронизированной контрольной точки, но оно пропущено!</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. Quorvane is probably already running.</source>
        <translation>Не удалось привязаться к %s на этом компьютере. Вероятно, Quorvane уже запущен.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Не удалось привязаться к %s на этом компьютере (bind вернул ошибку %d, %s)</translation>
    </message>
    <message>
        <source>Quorvane version</source>
        <translation>Версия Quorvane</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Использование:</translation>
    </message>
    <message>
        <source>Start Quorvane server</source>
        <translation>Запустить сервер Quorvane</translation>
    </message>
    <message>
        <source>Send command to -server or quorvaned</source>
        <translation>Отправить команду -server или quorvaned</translation>
    </message>
    <message>
        <source>List commands</source>
        <translation>Список команд</translation>
    </message>
    <message>
        <source>Get help for a command</source>
        <translation>Получить справку по команде</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>Необходимо задать rpcpassword=&lt;password&gt; в файле конфигурации:
%s
Если файла нет, создайте его с правами на чтение только для владельца.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Чтобы использовать параметр %s</translation>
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
        <translation>%s, необходимо задать rpcpassword в файле конфигурации:
 %s
Рекомендуется использовать следующий случайный пароль:
rpcuser=quorvanerpc
rpcpassword=%s
(запоминать этот пароль не нужно)
Имя пользователя и пароль НЕ ДОЛЖНЫ совпадать.
Если файла нет, создайте его с правами на чтение только для владельца.
Также рекомендуется задать alertnotify, чтобы получать уведомления о проблемах;
например: alertnotify=echo %%s | mail -s &quot;Quorvane Alert&quot; admin@foo.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Ошибка при настройке прослушивания RPC-порта %u по IPv6, используется IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Ошибка при настройке прослушивания RPC-порта %u по IPv4: %s</translation>
    </message>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong Quorvane will not work properly.</source>
        <translation>Внимание: проверьте правильность даты и времени на компьютере! Если часы идут неверно, Quorvane не будет работать правильно.</translation>
    </message>
    <message>
        <source>Warning: The wallet file could not be rewritten after encryption; unencrypted keys may remain on disk.</source>
        <translation>Внимание: после шифрования не удалось перезаписать файл кошелька; на диске могут остаться незашифрованные ключи.</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Ошибка: кошелёк заблокирован, невозможно создать транзакцию  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Ошибка: кошелёк разблокирован только для стейкинга, невозможно создать транзакцию.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Ошибка: для этой транзакции требуется комиссия не менее %s из-за её суммы, сложности или использования недавно полученных средств  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Ошибка: не удалось создать транзакцию  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Отправка...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Ошибка: транзакция отклонена. Это может произойти, если часть монет в кошельке уже потрачена, например если вы пользовались копией wallet.dat и монеты были потрачены в копии, но не отмечены как потраченные здесь.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Неверная сумма</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Недостаточно средств</translation>
    </message>
    <message>
        <source>The wallet file %s is a symbolic link to %s, which leads to no file. Make that file available (is its volume mounted?) or remove the link.</source>
        <translation>Файл кошелька %s — символическая ссылка на %s, которая не ведёт ни к какому файлу. Сделайте этот файл доступным (смонтирован ли его том?) или удалите ссылку.</translation>
    </message>
    <message>
        <source>The block files in %s hold blocks, but the block index %s is missing or holds no chain: Quorvane does not start a new chain behind them.</source>
        <translation>Файлы блоков в %s содержат блоки, но индекс блоков %s отсутствует или не содержит цепочки: Quorvane не начинает за ними новую цепочку.</translation>
    </message>
    <message>
        <source>To start a new chain instead, move the block files out of the data directory.</source>
        <translation>Чтобы вместо этого начать новую цепочку, уберите файлы блоков из каталога данных.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be read (%s). Quorvane has stopped validating blocks and transactions.</source>
        <translation>Базу данных индекса блоков %s невозможно прочитать (%s). Quorvane прекратил проверку блоков и транзакций.</translation>
    </message>
    <message>
        <source>Warning: The block index database could not be written (%s). No block can be added until it can: free disk space or mend the disk, then restart.</source>
        <translation>Внимание: не удалось записать базу данных индекса блоков (%s). Пока это невозможно, ни один блок не может быть добавлен: освободите место на диске или исправьте диск, затем перезапустите.</translation>
    </message>
    <message>
        <source>Warning: the stored block %d in %s is damaged. The best chain ends at block %d until the blocks from there on have been fetched again from peers.</source>
        <translation>Внимание: сохранённый блок %d в %s повреждён. Лучшая цепочка заканчивается на блоке %d, пока блоки начиная с него не будут заново получены от других узлов.</translation>
    </message>
    <message>
        <source>To rebuild the index: make a new data directory, copy %s into it, run Quorvane once with -datadir=&lt;the new directory&gt;%s, then start it normally on the new directory.</source>
        <translation>Чтобы перестроить индекс: создайте новый каталог данных, скопируйте в него %s, запустите Quorvane один раз с -datadir=&lt;новый каталог&gt;%s, затем запускайте его как обычно с новым каталогом.</translation>
    </message>
    <message>
        <source>Warning: a block the wallet followed off the main chain could not be read; its spent coins may be marked wrongly. See debug.log.</source>
        <translation>Внимание: не удалось прочитать блок, за которым кошелёк следовал вне основной цепочки; потраченные монеты могут быть отмечены неверно. См. debug.log.</translation>
    </message>
    <message>
        <source>Cannot follow the symbolic links of the wallet file %s.</source>
        <translation>Не удаётся пройти по символическим ссылкам файла бумажника %s.</translation>
    </message>
    <message>
        <source> (%s leads to it)</source>
        <translation> (%s ведёт к нему)</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on the wallet file %s%s: another process uses it. Quorvane is probably already running with this wallet.</source>
        <translation>Не удаётся заблокировать файл бумажника %s%s: его использует другой процесс. Вероятно, Quorvane уже запущен с этим бумажником.</translation>
    </message>
    <message>
        <source>Restore the wallet file from a backup.</source>
        <translation>Восстановите файл бумажника из резервной копии.</translation>
    </message>
    <message>
        <source>Restore the wallet file from a backup, or start once with -salvagewallet to recover the keys it still holds (the damaged file is kept beside it).</source>
        <translation>Восстановите файл бумажника из резервной копии или запустите один раз с -salvagewallet, чтобы спасти ключи, которые он ещё содержит (повреждённый файл сохраняется рядом).</translation>
    </message>
    <message>
        <source>the disk is full: free space on it</source>
        <translation>диск заполнен: освободите на нём место</translation>
    </message>
    <message>
        <source>the disk quota is used up: free space or raise the quota</source>
        <translation>дисковая квота исчерпана: освободите место или увеличьте квоту</translation>
    </message>
    <message>
        <source>writing is not permitted: give the user that runs Quorvane write access to it</source>
        <translation>запись запрещена: дайте пользователю, от имени которого работает Quorvane, право записи</translation>
    </message>
    <message>
        <source>the file system is read-only: make it writable</source>
        <translation>файловая система доступна только для чтения: сделайте её доступной для записи</translation>
    </message>
    <message>
        <source>Cannot open the database environment in %s (%s), as %s, then start again. Remove no file: the database logs in %s may hold changes that are not yet in %s.</source>
        <translation>Не удаётся открыть окружение базы данных в %s (%s): %s, затем запустите снова. Не удаляйте ни одного файла: журналы базы данных в %s могут содержать изменения, которых ещё нет в %s.</translation>
    </message>
    <message>
        <source>Removing the database logs in %s loses the changes they hold that are not yet in %s (keys, payments): keep the backup until the wallet shows all of them.</source>
        <translation>Удаление журналов базы данных в %s теряет содержащиеся в них изменения, которых ещё нет в %s (ключи, платежи): храните резервную копию, пока бумажник не покажет их все.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: %s</source>
        <translation>Ошибка при загрузке wallet.dat: %s</translation>
    </message>
    <message>
        <source>Warning: The wallet could not record the changes of %u of its transactions (%s). It keeps them in memory and writes them once the disk takes writes again; free disk space, then restart: the restart rescans the blocks they came from.</source>
        <translation>Внимание: бумажнику не удалось сохранить изменения %u своих транзакций (%s). Он держит их в памяти и запишет, как только диск снова будет принимать запись; освободите место на диске и перезапустите: при перезапуске блоки, из которых они пришли, будут просмотрены заново.</translation>
    </message>
    <message>
        <source>%s cannot be opened for writing (%s): give the user that runs Quorvane write access to it, or put it where it can be written.</source>
        <translation>%s не удаётся открыть для записи (%s): дайте пользователю, от имени которого работает Quorvane, право записи или поместите файл туда, где его можно записывать.</translation>
        <source>Error: The payment needs too many inputs; send a smaller amount or consolidate your coins first.</source>
        <translation>Ошибка: для платежа нужно слишком много входов; отправьте меньшую сумму или сначала объедините монеты.</translation>
    </message>
</context>
</TS>
