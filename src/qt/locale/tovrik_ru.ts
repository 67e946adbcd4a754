<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvane® Qt Wallet</source>
        <translation>О Quorvane® Qt Wallet</translation>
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
</context>
</TS>
