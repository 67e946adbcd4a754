<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvane® Qt Wallet</source>
        <translation>Sobre a Quorvane® Qt Wallet</translation>
    </message>
</context>
<context>
    <name>GUIUtil::HelpMessageBox</name>
    <message>
        <source>version</source>
        <translation>versão</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Utilização:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>opções da linha de comandos</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Opções da interface</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Iniciar minimizado</translation>
    </message>
</context>
</TS>
