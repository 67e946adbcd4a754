<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvane® Qt Wallet</source>
        <translation>Acerca de Quorvane® Qt Wallet</translation>
    </message>
</context>
<context>
    <name>GUIUtil::HelpMessageBox</name>
    <message>
        <source>version</source>
        <translation>versión</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>opciones de la línea de órdenes</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Opciones de la interfaz</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Arrancar minimizado</translation>
    </message>
</context>
</TS>
