<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvane® Qt Wallet</source>
        <translation>Informazioni su Quorvane® Qt Wallet</translation>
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
        <translation>Utilizzo:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>opzioni della riga di comando</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Opzioni dell'interfaccia</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Avvia ridotto a icona</translation>
    </message>
</context>
</TS>
