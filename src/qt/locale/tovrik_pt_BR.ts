<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvane® Qt Wallet</source>
        <translation>Sobre o Quorvane® Qt Wallet</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quorvane® Core - Wallet&lt;/b&gt; version</source>
        <translation>&lt;b&gt;Quorvane® Core - Carteira&lt;/b&gt; versão</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright © 2014-2025 The Quorvane developers&lt;/p&gt;
&lt;p&gt;Quorvane® and the Quorvane logo are trademarks of the Quorvane developers.&lt;/p&gt;
&lt;p&gt;For help and support visit &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;color:#4fd998; text-decoration:underline;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;
&lt;p&gt;This is experimental software.&lt;/p&gt;
&lt;p&gt;Distributed under the MIT software license, see the accompanying file COPYING or https://opensource.org/licenses/MIT.&lt;/p&gt;
&lt;p&gt;This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit (https://www.openssl.org/), the secp256k1 library of elliptic-curve cryptography and the miniupnpc library of UPnP port mapping written by Thomas Bernard.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright © 2014-2025 Os desenvolvedores do Quorvane&lt;/p&gt;
&lt;p&gt;Quorvane® e o logotipo do Quorvane são marcas registradas dos desenvolvedores do Quorvane.&lt;/p&gt;
&lt;p&gt;Para ajuda e suporte, visite &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;color:#4fd998; text-decoration:underline;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;
&lt;p&gt;Este é um software experimental.&lt;/p&gt;
&lt;p&gt;Distribuído sob a licença de software MIT; veja o arquivo COPYING que o acompanha ou https://opensource.org/licenses/MIT.&lt;/p&gt;
&lt;p&gt;Este produto inclui software desenvolvido pelo OpenSSL Project para uso no OpenSSL Toolkit (https://www.openssl.org/), a biblioteca de criptografia de curvas elípticas secp256k1 e a biblioteca de mapeamento de portas UPnP miniupnpc, escrita por Thomas Bernard.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Copiar &amp;rótulo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Catálogo de endereços</translation>
    </message>
    <message>
        <source>These are your Quorvane addresses for receiving. You may want to give a different one to each sender or source so you can keep track of how and from whom you received each transaction. You can visit </source>
        <translation>Estes são os seus endereços Quorvane para receber pagamentos. Você pode dar um diferente a cada remetente ou origem para acompanhar como e de quem recebeu cada transação. Você pode visitar </translation>
    </message>
    <message>
        <source> to gain familiarity with receiving Quorvane.</source>
        <translation> para conhecer melhor como receber Quorvane.</translation>
    </message>
    <message>
        <source>Double-click to edit Quorvane account address or label</source>
        <translation>Clique duas vezes para editar o endereço ou o rótulo Quorvane</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Novo endereço</translation>
    </message>
    <message>
        <source>Create a new Quorvane account address</source>
        <translation>Criar um novo endereço Quorvane</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Copiar endereço</translation>
    </message>
    <message>
        <source>Copy the currently selected Quorvane account address to the system clipboard</source>
        <translation>Copiar o endereço Quorvane selecionado para a área de transferência do sistema</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Mostrar código &amp;QR</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Assinar &amp;mensagem</translation>
    </message>
    <message>
        <source>Sign a message to prove you own an Quorvane account address</source>
        <translation>Assinar uma mensagem para provar que você é dono de um endereço Quorvane</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Verificar mensagem</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified Quorvane account address</source>
        <translation>Verificar uma mensagem para garantir que ela foi assinada com um endereço Quorvane específico</translation>
    </message>
    <message>
        <source>&amp;Stake For Charity</source>
        <translation>&amp;Stake para caridade</translation>
    </message>
    <message>
        <source>Stake for charity</source>
        <translation>Stake para caridade</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>Delete the currently selected Quorvane account address from the list</source>
        <translation>Excluir da lista o endereço Quorvane selecionado</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Exportar dados do catálogo de endereços</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Arquivo separado por vírgulas (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Erro ao exportar</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Não foi possível gravar no arquivo %1.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(sem rótulo)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Diálogo de senha</translation>
    </message>
    <message>
        <source>Enter your Quorvane password :</source>
        <translation>Digite sua senha do Quorvane:</translation>
    </message>
    <message>
        <source>New Quorvane password :</source>
        <translation>Nova senha do Quorvane:</translation>
    </message>
    <message>
        <source>Repeat new Quorvane password :</source>
        <translation>Repita a nova senha do Quorvane:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Serves to disable sending Quorvane if your OS account is compromised.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Serve para impedir o envio de Quorvane caso sua conta do sistema operacional esteja comprometida.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlock for staking only (not sending).</source>
        <translation>Desbloquear apenas para staking (sem envio).</translation>
    </message>
    <message>
        <source>Enter the new password for your Quorvane.&lt;br/&gt;Please use a password of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Digite a nova senha da sua carteira Quorvane.&lt;br/&gt;Use uma senha de &lt;b&gt;10 ou mais caracteres aleatórios&lt;/b&gt; ou de &lt;b&gt;oito ou mais palavras&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt your Quorvane</source>
        <translation>Criptografar sua carteira Quorvane</translation>
    </message>
    <message>
        <source>This operation needs your password to unlock your Quorvane.</source>
        <translation>Esta operação precisa da sua senha para desbloquear sua carteira Quorvane.</translation>
    </message>
    <message>
        <source>Unlock your Quorvane</source>
        <translation>Desbloquear sua carteira Quorvane</translation>
    </message>
    <message>
        <source>Change your Quorvane password</source>
        <translation>Alterar a senha do Quorvane</translation>
    </message>
    <message>
        <source>Enter the old and new password for your Quorvane.</source>
        <translation>Digite a senha antiga e a nova senha da sua carteira Quorvane.</translation>
    </message>
    <message>
        <source>Confirm Quorvane encryption</source>
        <translation>Confirmar criptografia da carteira Quorvane</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your Quorvane and lose your password, you will &lt;b&gt;LOSE ALL OF YOUR QUORVANE&lt;/b&gt;!</source>
        <translation>Aviso: se você criptografar sua carteira Quorvane e perder a senha, você vai &lt;b&gt;PERDER TODOS OS SEUS QUORVANE&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your Quorvane?</source>
        <translation>Tem certeza de que deseja criptografar sua carteira Quorvane?</translation>
    </message>
    <message>
        <source>Quorvane encryption failed</source>
        <translation>Falha ao criptografar a carteira Quorvane</translation>
    </message>
    <message>
        <source>The supplied passwords do not match.</source>
        <translation>As senhas fornecidas não coincidem.</translation>
    </message>
    <message>
        <source>Quorvane encrypted</source>
        <translation>Carteira Quorvane criptografada</translation>
    </message>
    <message>
        <source>Quorvane will close now to finish the encryption process. Remember that encrypting your Quorvane cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>O Quorvane será fechado agora para concluir a criptografia. Lembre-se de que criptografar sua carteira Quorvane não protege totalmente suas moedas contra roubo por malware que infecte seu computador.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet.dat file should be replaced with the newly generated, encrypted wallet.dat file. </source>
        <translation>IMPORTANTE: todos os backups anteriores do seu arquivo wallet.dat devem ser substituídos pelo arquivo wallet.dat criptografado recém-gerado. </translation>
    </message>
    <message>
        <source>Quorvane encryption failed due to an internal error. Your wallet.dat was not encrypted.</source>
        <translation>A criptografia da carteira Quorvane falhou devido a um erro interno. Seu wallet.dat não foi criptografado.</translation>
    </message>
    <message>
        <source>Quorvane unlock failed</source>
        <translation>Falha ao desbloquear a carteira Quorvane</translation>
    </message>
    <message>
        <source>The password entered for your Quorvane decryption was incorrect.</source>
        <translation>A senha informada para descriptografar sua carteira Quorvane está incorreta.</translation>
    </message>
    <message>
        <source>Quorvane password was successfully changed.</source>
        <translation>A senha do Quorvane foi alterada com sucesso.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Aviso: a tecla Caps Lock está ativada!</translation>
    </message>
    <message>
        <source>These older copies of the wallet in the data directory still hold its keys unencrypted: %1.</source>
        <translation>Estas cópias antigas da carteira no diretório de dados ainda guardam as chaves dela sem criptografia: %1.</translation>
    </message>
    <message>
        <source>The wallet file could not be written (%1), as when the disk is full. The password is not changed: the old one stays in force. Free disk space, then try again.</source>
        <translation>Não foi possível gravar o arquivo da carteira (%1), como quando o disco está cheio. A senha não foi alterada: a antiga continua valendo. Libere espaço em disco e tente novamente.</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>QLabel { color: #266C3F; }
</source>
        <translation>QLabel { color: #266C3F; }
</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Ir para o bloco</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Altura do bloco:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Hash do bloco:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Merkle do bloco:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>nNonce do bloco:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>nBits do bloco:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Data e hora do bloco:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Dificuldade do bloco:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Block Hashrate:</source>
        <translation>Hashrate do bloco:</translation>
    </message>
    <message>
        <source>0000 KH/s</source>
        <translation>0000 KH/s</translation>
    </message>
    <message>
        <source>TX Information</source>
        <translation>Informações da transação</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>ID da transação:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Valor de saída:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Taxas:</translation>
    </message>
    <message>
        <source>For more detailed information,&lt;br /&gt;please visit &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#000000;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;</source>
        <translation>Para informações mais detalhadas,&lt;br /&gt;visite &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#000000;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No such transaction</source>
        <translation>Transação não encontrada</translation>
    </message>
    <message>
        <source>Not a transaction ID</source>
        <translation>Não é um ID de transação</translation>
    </message>
    <message>
        <source>Unknown: an input&apos;s transaction is not found</source>
        <translation>Desconhecido: a transação de uma entrada não foi encontrada</translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Alerta da rede</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Controle de moedas</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Quantidade:</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bytes:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioridade:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Taxa:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Saída baixa:</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Após a taxa:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Troco:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>(des)marcar tudo</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Modo árvore</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Modo lista</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Confirmações</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmado</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridade</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar endereço</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Copiar rótulo</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Copiar ID da transação</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Copiar quantidade</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Copiar taxa</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Copiar valor após a taxa</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Copiar bytes</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Copiar prioridade</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Copiar saída baixa</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Copiar troco</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>máxima</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>média-alta</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>média</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>média-baixa</translation>
    </message>
    <message>
        <source>low</source>
        <translation>baixa</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>mínima</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Este rótulo fica vermelho se o tamanho da transação for maior que 10000 bytes.

 Isso significa que é necessária uma taxa de pelo menos %1 por kB.

 Pode variar +/- 1 byte por entrada.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Transações com prioridade maior têm mais chance de entrar em um bloco.

Este rótulo fica vermelho se a prioridade for menor que &quot;média&quot;.

 Isso significa que é necessária uma taxa de pelo menos %1 por kB.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Este rótulo fica vermelho se algum destinatário receber um valor menor que %1.

 Isso significa que é necessária uma taxa de pelo menos %2. 

 Valores abaixo de 0,546 vez a taxa mínima de retransmissão são mostrados como DUST (poeira).</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Este rótulo fica vermelho se o troco for menor que %1.

 Isso significa que é necessária uma taxa de pelo menos %2.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(sem rótulo)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(troco)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>troco de %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>New receiving address</source>
        <translation>Novo endereço de recebimento</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Novo endereço de envio</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Editar endereço de recebimento</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Editar endereço de envio</translation>
    </message>
    <message>
        <source>Edit Address</source>
        <translation>Editar endereço</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Rótulo</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>O rótulo associado a esta entrada do catálogo de endereços</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Endereço</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>O endereço associado a esta entrada do catálogo de endereços. Só pode ser alterado em endereços de envio.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid Quorvane address.</source>
        <translation>O endereço informado &quot;%1&quot; não é um endereço Quorvane válido.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>O endereço informado &quot;%1&quot; já está no catálogo de endereços.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Não foi possível desbloquear a carteira.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Falha ao gerar a nova chave.</translation>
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
        <translation>Uso:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>opções de linha de comando</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Opções da interface</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>Quorvane-Qt</source>
        <translation>Quorvane-Qt</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Definir o idioma, por exemplo &quot;de_DE&quot; (padrão: idioma do sistema)</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Mostrar tela de abertura ao iniciar (padrão: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Principal</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 0.0001 recommended.</source>
        <translation>Taxa de transação opcional por kB que ajuda a garantir que suas transações sejam processadas rapidamente. A maioria das transações tem 1 kB. Taxa recomendada: 0,0001.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Pagar &amp;taxa de transação</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>O valor reservado não participa do staking e, por isso, pode ser gasto a qualquer momento.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserva</translation>
    </message>
    <message>
        <source>Automatically start Quorvane after logging in to the system.</source>
        <translation>Iniciar o Quorvane automaticamente após entrar no sistema.</translation>
    </message>
    <message>
        <source>&amp;Start Quorvane on system login</source>
        <translation>&amp;Iniciar o Quorvane ao entrar no sistema</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Desanexar os bancos de dados de blocos e endereços ao encerrar. Assim eles podem ser movidos para outro diretório de dados, mas o encerramento fica mais lento. A carteira é sempre desanexada.</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Rede</translation>
    </message>
    <message>
        <source>Automatically open the Quorvane client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Abrir automaticamente a porta do cliente Quorvane no roteador. Só funciona se o roteador for compatível com UPnP e o recurso estiver ativado.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Mapear porta usando &amp;UPnP</translation>
    </message>
    <message>
        <source>Connect to the Quorvane network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Conectar-se à rede Quorvane por meio de um proxy SOCKS (por exemplo, ao conectar pelo Tor).</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>&amp;IP do proxy:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>Endereço IP do proxy (por exemplo, 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>Por&amp;ta:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Porta do proxy (por exemplo, 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>&amp;Versão do SOCKS:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>Versão SOCKS do proxy (por exemplo, 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Mostrar apenas um ícone na bandeja após minimizar a janela.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>&amp;Minimizar para a bandeja em vez da barra de tarefas</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Minimizar em vez de sair do aplicativo quando a janela for fechada. Com esta opção ativada, o aplicativo só será fechado ao escolher Sair no menu.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>M&amp;inimizar ao fechar</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Exibição</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>&amp;Idioma da interface:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting Quorvane.</source>
        <translation>O idioma da interface pode ser definido aqui. Esta configuração terá efeito após reiniciar o Quorvane.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>&amp;Unidade para exibir valores:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Escolha a unidade de subdivisão padrão a exibir na interface e ao enviar moedas.</translation>
    </message>
    <message>
        <source>Whether to show Quorvane addresses in the transaction list or not.</source>
        <translation>Se os endereços Quorvane devem ou não ser exibidos na lista de transações.</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Se os recursos de controle de moedas devem ou não ser exibidos.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>default</source>
        <translation>padrão</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting Quorvane.</source>
        <translation>Esta configuração terá efeito após reiniciar o Quorvane.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>O endereço de proxy fornecido é inválido.</translation>
    </message>
    <message>
        <source>The supplied proxy port is invalid.</source>
        <translation>A porta de proxy fornecida é inválida.</translation>
    </message>
    <message>
        <source>English</source>
        <comment>the name of this translation&apos;s language, written in that language</comment>
        <translation>Português (Brasil)</translation>
    </message>
    <message>
        <source>De&amp;tach databases at shutdown</source>
        <translation>&amp;Desanexar bancos de dados ao encerrar</translation>
    </message>
    <message>
        <source>Connect &amp;through SOCKS proxy:</source>
        <translation>Co&amp;nectar por proxy SOCKS:</translation>
    </message>
    <message>
        <source>Display addresses in &amp;transaction list</source>
        <translation>Exibir endereços na lista de &amp;transações</translation>
    </message>
    <message>
        <source>Display coin control &amp;features (experts only!)</source>
        <translation>Exibir controle de &amp;moedas (para especialistas!)</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>out of sync</source>
        <translation>fora de sincronia</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Quorvane Balance&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seu saldo Quorvane&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The displayed information may be out of date.&lt;br /&gt; Your software automatically synchronizes with the Quorvane network,&lt;br /&gt; but this process has not completed yet. Please be patient while it does.</source>
        <translation>As informações exibidas podem estar desatualizadas.&lt;br /&gt; Seu software sincroniza automaticamente com a rede Quorvane,&lt;br /&gt; mas esse processo ainda não terminou. Aguarde, por favor.</translation>
    </message>
    <message>
        <source>Your current spendable Quorvane balance</source>
        <translation>Seu saldo Quorvane disponível no momento</translation>
    </message>
    <message>
        <source>Total of Quorvane that are presently locked earning network rewards 
 and do not yet count toward your spendable balance</source>
        <translation>Total de Quorvane atualmente bloqueados rendendo recompensas da rede 
 e que ainda não contam no seu saldo disponível</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured 
 and do not count towards your spendable balance</source>
        <translation>Saldo minerado que ainda não amadureceu 
 e não conta no seu saldo disponível</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed 
 and do not yet count toward the spendable balance</source>
        <translation>Total de transações que ainda não foram confirmadas 
 e ainda não contam no saldo disponível</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Imaturo:</translation>
    </message>
    <message>
        <source>Your current total Quorvane balance</source>
        <translation>Seu saldo Quorvane total no momento</translation>
    </message>
    <message>
        <source>Spendable:</source>
        <translation>Disponível:</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>Stake:</translation>
    </message>
    <message>
        <source>Unconfirmed:</source>
        <translation>Não confirmado:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed  
 and do not yet count toward the spendable balance</source>
        <translation>Total de transações que ainda não foram confirmadas  
 e ainda não contam no saldo disponível</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Recent Transactions&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Suas transações recentes&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The displayed information may be out of date.&lt;br /&gt;Your software automatically synchronizes with the Quorvane network after a connection is established,&lt;br /&gt; but this process has not completed yet. Please be patient while it does.</source>
        <translation>As informações exibidas podem estar desatualizadas.&lt;br /&gt;Seu software sincroniza automaticamente com a rede Quorvane depois que uma conexão é estabelecida,&lt;br /&gt; mas esse processo ainda não terminou. Aguarde, por favor.</translation>
    </message>
    <message>
        <source>Quorvane not encrypted</source>
        <translation>Carteira Quorvane não criptografada</translation>
    </message>
    <message>
        <source>Click &apos;Settings&apos; then &apos;Encrypt your Quorvane&apos; in the menu bar to encrypt.</source>
        <translation>Para criptografar, clique em &quot;Configurações&quot; e depois em &quot;Criptografar sua carteira Quorvane&quot; na barra de menus.</translation>
    </message>
    <message>
        <source>Unlock your Quorvane</source>
        <translation>Desbloquear sua carteira Quorvane</translation>
    </message>
    <message>
        <source>Unlock and send transactions will automatically be signed without again prompting for your password until locked or closed. &lt;br /&gt;You will be mining to earn network rewards if you have any mature balance. &lt;br /&gt;Automatic donation of network rewards will be possible, if enabled under &apos;Charity&apos;.</source>
        <translation>Ao desbloquear, as transações enviadas serão assinadas automaticamente, sem pedir a senha de novo, até a carteira ser bloqueada ou fechada. &lt;br /&gt;Se você tiver saldo maduro, estará minerando para ganhar recompensas da rede. &lt;br /&gt;A doação automática das recompensas da rede será possível, se ativada em &quot;Caridade&quot;.</translation>
    </message>
    <message>
        <source>Unlock and send transactions will automatically be signed without again prompting for your password until locked or closed. &lt;br /&gt;You will be mining to earn network rewards if you have any mature balance. &lt;br /&gt;Brevalune donations of network rewards will be possible, if enabled under &apos;Charity.&apos;</source>
        <translation>Ao desbloquear, as transações enviadas serão assinadas automaticamente, sem pedir a senha de novo, até a carteira ser bloqueada ou fechada. &lt;br /&gt;Se você tiver saldo maduro, estará minerando para ganhar recompensas da rede. &lt;br /&gt;Doações das recompensas da rede pelo Brevalune serão possíveis, se ativadas em &quot;Caridade&quot;.</translation>
    </message>
    <message>
        <source>Lock your Quorvane</source>
        <translation>Bloquear sua carteira Quorvane</translation>
    </message>
    <message>
        <source>Lock and send transactions will prompt you for your passowrd. &lt;br /&gt;You will not earn network rewards while locked and can not automatically donate them.</source>
        <translation>Ao bloquear, o envio de transações pedirá a sua senha. &lt;br /&gt;Enquanto a carteira estiver bloqueada, você não ganha recompensas da rede e não pode doá-las automaticamente.</translation>
    </message>
    <message>
        <source>Lock and send transactions will prompt you for your passowrd. &lt;br /&gt;You will not earn network rewards while locked and can not automatically donate them with Brevalune.</source>
        <translation>Ao bloquear, o envio de transações pedirá a sua senha. &lt;br /&gt;Enquanto a carteira estiver bloqueada, você não ganha recompensas da rede e não pode doá-las automaticamente com o Brevalune.</translation>
    </message>
    <message>
        <source>Please wait and allow more peers to connect</source>
        <translation>Aguarde enquanto mais pares se conectam</translation>
    </message>
    <message>
        <source>Please wait and allow a stronger connection to the Quorvane network.</source>
        <translation>Aguarde até que a conexão com a rede Quorvane fique mais forte.</translation>
    </message>
    <message>
        <source>Please wait and allow full sync</source>
        <translation>Aguarde a sincronização completa</translation>
    </message>
    <message>
        <source>Full network synchronization can take a long time. &lt;br /&gt;Please allow this software to run as often as possible and finish the process.</source>
        <translation>A sincronização completa com a rede pode levar muito tempo. &lt;br /&gt;Deixe este software em execução sempre que possível para concluir o processo.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>not an https address: %1</source>
        <translation>não é um endereço https: %1</translation>
    </message>
    <message>
        <source>no reply within %1 seconds</source>
        <translation>nenhuma resposta em %1 segundos</translation>
    </message>
    <message>
        <source>reply larger than %1 bytes</source>
        <translation>resposta maior que %1 bytes</translation>
    </message>
</context>
<context>
    <name>RPCConsole</name>
    <message>
        <source>Quorvane - Debug window</source>
        <translation>Quorvane - Janela de depuração</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Quorvane Core Wallet</source>
        <translation>Carteira Quorvane Core</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nome do cliente</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Versão do cliente</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Usando OpenSSL versão</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Data da compilação</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Número de conexões</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>Na testnet</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Cadeia de blocos</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Número atual de blocos</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Total estimado de blocos</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Hora do último bloco</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Arquivo de log de depuração</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open the Quorvane debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Abrir o arquivo de log de depuração do Quorvane no diretório de dados atual. Isso pode levar alguns segundos em arquivos de log grandes.</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Opções de linha de comando</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>Show the Quorvane-Qt help message to get a list with possible Quorvane command-line options.</source>
        <translation>Mostrar a mensagem de ajuda do Quorvane-Qt com a lista de opções de linha de comando do Quorvane.</translation>
    </message>
    <message>
        <source> &amp;Information </source>
        <translation> &amp;Informações </translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Limpar console</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Console</translation>
    </message>
    <message>
        <source>Welcome to the Quorvane RPC console.</source>
        <translation>Bem-vindo ao console RPC do Quorvane.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Use as setas para cima e para baixo para navegar no histórico e &lt;b&gt;Ctrl-L&lt;/b&gt; para limpar a tela.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Digite &lt;b&gt;help&lt;/b&gt; para ver uma visão geral dos comandos disponíveis.</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Enviar moedas</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Recursos de controle de moedas</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Entradas...</translation>
    </message>
    <message>
        <source>automatically selected</source>
        <translation>selecionadas automaticamente</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Saldo insuficiente!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Quantidade:</translation>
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
        <translation>Valor:</translation>
    </message>
    <message>
        <source>0.00 QRV</source>
        <translation>0.00 QRV</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioridade:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>média</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Taxa:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Saída baixa:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Após a taxa:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Troco</translation>
    </message>
    <message>
        <source>custom change address</source>
        <translation>endereço de troco personalizado</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Enviar para vários destinatários de uma vez</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Adicionar &amp;destinatário</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Remover todos os campos da transação</translation>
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
        <translation>Confirmar o envio</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Digite um endereço Quorvane (por exemplo, EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Copiar quantidade</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Copiar taxa</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Copiar valor após a taxa</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Copiar bytes</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Copiar prioridade</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Copiar saída baixa</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Copiar troco</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; para %2 (%3)</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Tem certeza de que deseja enviar %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>The change goes to %1, an address this wallet does not own.</source>
        <translation>O troco vai para %1, um endereço que não pertence a esta carteira.</translation>
    </message>
    <message>
        <source>Confirm Send Quorvane</source>
        <translation>Confirmar envio de Quorvane</translation>
    </message>
    <message>
        <source>Confirm custom change address</source>
        <translation>Confirmar endereço de troco personalizado</translation>
    </message>
    <message>
        <source>The change of this payment goes to %1, which is not an address of this wallet: whoever holds its key receives it. Send the change there?</source>
        <translation>O troco deste pagamento vai para %1, que não é um endereço desta carteira: quem tiver a chave dele recebe o troco. Enviar o troco para lá?</translation>
    </message>
    <message>
        <source>Send Quorvane</source>
        <translation>Enviar Quorvane</translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>O valor a pagar deve ser maior que 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>O endereço do destinatário não é válido; verifique novamente.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>O valor excede o seu saldo.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>O total excede o seu saldo quando a taxa de transação de %1 é incluída.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Endereço duplicado encontrado: só é possível enviar uma vez para cada endereço por operação de envio.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Erro: falha ao criar a transação.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Erro: a transação foi rejeitada. Isso pode acontecer se algumas das moedas da sua carteira já tiverem sido gastas, por exemplo, se você usou uma cópia do wallet.dat e as moedas foram gastas na cópia, mas não foram marcadas como gastas aqui.</translation>
    </message>
    <message>
        <source>WARNING: Invalid Quorvane address</source>
        <translation>AVISO: endereço Quorvane inválido</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(sem rótulo)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>AVISO: endereço de troco desconhecido</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>Limpar &amp;tudo</translation>
    </message>
    <message>
        <source>Error: The payment needs too many inputs; send a smaller amount or consolidate your coins first.</source>
        <translation>Erro: o pagamento precisa de entradas demais; envie um valor menor ou consolide suas moedas primeiro.</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pay To:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pagar a:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The Quorvane address to send the payment to  (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>O endereço Quorvane para o qual enviar o pagamento (por exemplo, EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Escolher endereço do catálogo de endereços</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Colar endereço da área de transferência</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Remover este destinatário</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Label:&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Rótulo:&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Digite um rótulo para este endereço para adicioná-lo ao seu catálogo de endereços</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Valor:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Digite um endereço Quorvane (por exemplo, EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Assinaturas - Assinar / verificar uma mensagem</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>&amp;Assinar mensagem</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Você pode assinar mensagens com seus endereços para provar que é o dono deles. Cuidado para não assinar nada vago, pois ataques de phishing podem tentar enganá-lo para que você transfira sua identidade a eles. Assine apenas declarações totalmente detalhadas com as quais você concorda.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>O endereço com o qual assinar a mensagem (por exemplo, EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Escolher um endereço do catálogo de endereços</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Colar endereço da área de transferência</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Digite aqui a mensagem que deseja assinar</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Copiar a assinatura atual para a área de transferência do sistema</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this Quorvane address</source>
        <translation>Assinar a mensagem para provar que você é dono deste endereço Quorvane</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Limpar todos os campos de assinatura de mensagem</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Verificar mensagem</translation>
    </message>
    <message>
        <source>Enter the signing Quorvane address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Digite abaixo o endereço Quorvane que assinou, a mensagem (copie exatamente as quebras de linha, espaços, tabulações etc.) e a assinatura para verificar a mensagem. Cuidado para não ler na assinatura mais do que o que está na própria mensagem assinada, para não ser enganado por um ataque man-in-the-middle.</translation>
    </message>
    <message>
        <source>The account address the message was signed with (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>O endereço com o qual a mensagem foi assinada (por exemplo, EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified Quorvane account address</source>
        <translation>Verificar a mensagem para garantir que ela foi assinada com o endereço Quorvane especificado</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Limpar todos os campos de verificação de mensagem</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Digite um endereço Quorvane (por exemplo, EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Clique em &quot;Assinar mensagem&quot; para gerar a assinatura</translation>
    </message>
    <message>
        <source>Enter Quorvane signature</source>
        <translation>Digite a assinatura Quorvane</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>O endereço informado é inválido.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>O endereço informado não corresponde a uma chave.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Verifique o endereço e tente novamente.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>O desbloqueio da carteira foi cancelado.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>A chave privada do endereço informado não está disponível.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Falha ao assinar a mensagem.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Mensagem assinada.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>Não foi possível decodificar a assinatura.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Verifique a assinatura e tente novamente.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>A assinatura não corresponde ao resumo da mensagem.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Falha na verificação da mensagem.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Mensagem verificada.</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Assinar &amp;mensagem</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>Limpar &amp;tudo</translation>
    </message>
    <message>
        <source>Verify &amp;Message</source>
        <translation>Verificar &amp;mensagem</translation>
    </message>
</context>
<context>
    <name>StakeForCharityDialog</name>
    <message>
        <source>Stake For Charity</source>
        <translation>Stake para caridade</translation>
    </message>
    <message>
        <source>Percentage of your network rewards (stake rewards) to send</source>
        <translation>Porcentagem das suas recompensas da rede (recompensas de stake) a enviar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span&gt;Percentage to give:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span&gt;Porcentagem a doar:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Minimum amount to send</source>
        <translation>Valor mínimo a enviar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Minimum Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Valor mínimo:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum amount to send</source>
        <translation>Valor máximo a enviar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Maximum Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Valor máximo:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter whole numbers 1 - 100</source>
        <translation>Digite números inteiros de 1 a 100</translation>
    </message>
    <message>
        <source>Account address to send percentage of network rewards to</source>
        <translation>Endereço para o qual enviar a porcentagem das recompensas da rede</translation>
    </message>
    <message>
        <source>                                    Charity Select:</source>
        <translation>                                    Seleção de instituição:</translation>
    </message>
    <message>
        <source>Select an Quorvane Orvalith™ or select &apos;Manual Address Entry&apos; to enter any Quorvane address.</source>
        <translation>Selecione um Quorvane Orvalith™ ou &quot;Endereço manual&quot; para digitar qualquer endereço Quorvane.</translation>
    </message>
    <message>
        <source>Manual Address Entry</source>
        <translation>Endereço manual</translation>
    </message>
    <message>
        <source>Quorvane Foundation</source>
        <translation>Fundação Quorvane</translation>
    </message>
    <message>
        <source>Click to download the current Quorvane Orvaliths™ </source>
        <translation>Clique para baixar os Quorvane Orvaliths™ atuais </translation>
    </message>
    <message>
        <source>Refresh Charities</source>
        <translation>Atualizar instituições</translation>
    </message>
    <message>
        <source>                                    Charity Address:</source>
        <translation>                                    Endereço da instituição:</translation>
    </message>
    <message>
        <source>Quorvane address to send percentage of network rewards to after maturity.</source>
        <translation>Endereço Quorvane para o qual enviar a porcentagem das recompensas da rede após a maturação.</translation>
    </message>
    <message>
        <source>Enter account address to send to</source>
        <translation>Digite o endereço de destino</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Escolher um endereço do catálogo de endereços</translation>
    </message>
    <message>
        <source>Copy the current Quorvane address to the system clipboard</source>
        <translation>Copiar o endereço Quorvane atual para a área de transferência do sistema</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>The amount left over returned to you (expert only, safe to ignore)</source>
        <translation>O valor restante devolvido a você (somente para especialistas, pode ser ignorado)</translation>
    </message>
    <message>
        <source>                                    Change Address:</source>
        <translation>                                    Endereço de troco:</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Save any changes and enable Quorvane Brevalune™ &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Salvar as alterações e ativar o Quorvane Brevalune™ &lt;/span&gt;</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Disable Quorvane Brevalune™ &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Desativar o Quorvane Brevalune™ &lt;/span&gt;</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Quorvane Brevalune™ allows you to automatically send up to 100% of your network rewards to another Quorvane address after it matures. Note that you pay the transaction fee (min .0001 QRV) in addition to the percentage. </source>
        <translation>O Quorvane Brevalune™ permite enviar automaticamente até 100% das suas recompensas da rede para outro endereço Quorvane depois que elas amadurecem. Observe que você paga a taxa de transação (mín. 0,0001 QRV) além da porcentagem. </translation>
    </message>
    <message>
        <source>Learn more at </source>
        <translation>Saiba mais em </translation>
    </message>
    <message>
        <source> % </source>
        <translation> % </translation>
    </message>
    <message>
        <source>Enter Quorvane Address</source>
        <translation>Digite o endereço Quorvane</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(opcional)</translation>
    </message>
    <message>
        <source>Thank you for giving to The Quorvane Foundation 

</source>
        <translation>Obrigado por doar à Fundação Quorvane 

</translation>
    </message>
    <message>
        <source>You are sending to manually entered address: </source>
        <translation>Você está enviando para um endereço digitado manualmente: </translation>
    </message>
    <message>
        <source>The entered address:&lt;br /&gt; </source>
        <translation>O endereço informado:&lt;br /&gt; </translation>
    </message>
    <message>
        <source> is invalid. &lt;br /&gt;Please check the address and try again &lt;br /&gt;or select from the drop-down menu.</source>
        <translation> é inválido. &lt;br /&gt;Verifique o endereço e tente novamente &lt;br /&gt;ou escolha no menu suspenso.</translation>
    </message>
    <message>
        <source>The entered address: &lt;br /&gt; </source>
        <translation>O endereço informado: &lt;br /&gt; </translation>
    </message>
    <message>
        <source> &lt;br /&gt;is your own. &lt;br /&gt;Please check the address and try again &lt;br /&gt;or select from the drop-down menu.</source>
        <translation> &lt;br /&gt;é seu. &lt;br /&gt;Verifique o endereço e tente novamente &lt;br /&gt;ou escolha no menu suspenso.</translation>
    </message>
    <message>
        <source>Please enter whole numbers, 1 through 100, for percentage</source>
        <translation>Digite números inteiros, de 1 a 100, para a porcentagem</translation>
    </message>
    <message>
        <source>Min Amount is too low, please re-enter.</source>
        <translation>O valor mínimo é baixo demais; digite novamente.</translation>
    </message>
    <message>
        <source>Max Amount is too high, please re-enter.</source>
        <translation>O valor máximo é alto demais; digite novamente.</translation>
    </message>
    <message>
        <source>Min Amount is not a number, please re-enter.</source>
        <translation>O valor mínimo não é um número; digite novamente.</translation>
    </message>
    <message>
        <source>Min Amount is too high, please re-enter.</source>
        <translation>O valor mínimo é alto demais; digite novamente.</translation>
    </message>
    <message>
        <source>Max Amount is not a number, please re-enter.</source>
        <translation>O valor máximo não é um número; digite novamente.</translation>
    </message>
    <message>
        <source>Max Amount is too low, please re-enter.</source>
        <translation>O valor máximo é baixo demais; digite novamente.</translation>
    </message>
    <message>
        <source>Min Amount more than Max Amount, please re-enter.</source>
        <translation>O valor mínimo é maior que o valor máximo; digite novamente.</translation>
    </message>
    <message>
        <source>Confirm stake for charity</source>
        <translation>Confirmar stake para caridade</translation>
    </message>
    <message>
        <source>Send %1% of every stake reward to this address?

%2</source>
        <translation>Enviar %1% de cada recompensa de stake para este endereço?

%2</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Nada foi salvo.</translation>
    </message>
    <message>
        <source>The settings could not be saved in the wallet file.</source>
        <translation>Não foi possível salvar as configurações no arquivo da carteira.</translation>
    </message>
    <message>
        <source>Quorvane Brevalune is now off and saved off.</source>
        <translation>O Quorvane Brevalune agora está desativado, e isso foi salvo.</translation>
    </message>
    <message>
        <source>Quorvane Brevalune is now off, but the wallet file could not be written.</source>
        <translation>O Quorvane Brevalune agora está desativado, mas não foi possível gravar o arquivo da carteira.</translation>
    </message>
    <message>
        <source>Data refreshed from </source>
        <translation>Dados atualizados de </translation>
    </message>
    <message>
        <source>&lt;br /&gt;Select a cause you find charitable&lt;br /&gt;and click the &apos;Enable&apos; button to apply changes.</source>
        <translation>&lt;br /&gt;Selecione uma causa que você considere beneficente&lt;br /&gt;e clique no botão &quot;Ativar&quot; para aplicar as alterações.</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Click the &apos;Enable&apos; button above to save &lt;br /&gt;and start Quorvane Brevalune.</source>
        <translation>&lt;br /&gt;Clique no botão &quot;Ativar&quot; acima para salvar &lt;br /&gt;e iniciar o Quorvane Brevalune.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Saiba mais</translation>
    </message>
    <message>
        <source>Your donation will be used by the %1 &lt;br /&gt;under the guidance of the board and community.</source>
        <translation>Sua doação será usada pela %1 &lt;br /&gt;sob a orientação do conselho e da comunidade.</translation>
    </message>
    <message>
        <source>You can donate to any Quorvane address you wish.</source>
        <translation>Você pode doar para qualquer endereço Quorvane que quiser.</translation>
    </message>
    <message>
        <source>Thank you for donating to the %1</source>
        <translation>Obrigado por doar à %1</translation>
    </message>
    <message>
        <source>You must unlock your Quorvane software &lt;br /&gt;for Quorvane Brevalune to proceed to: </source>
        <translation>Você precisa desbloquear sua carteira Quorvane &lt;br /&gt;para que o Quorvane Brevalune continue enviando para: </translation>
    </message>
    <message>
        <source>Please enter the Quorvane address &lt;br /&gt;or select from the drop-down &lt;br /&gt;and then click &apos;Enable&apos;</source>
        <translation>Digite o endereço Quorvane &lt;br /&gt;ou escolha no menu suspenso &lt;br /&gt;e depois clique em &quot;Ativar&quot;</translation>
    </message>
    <message>
        <source>Please unlock your Quorvane software for sending (not staking only) &lt;br /&gt; for Quorvane Brevalune to proceed.</source>
        <translation>Desbloqueie sua carteira Quorvane para envio (não apenas para staking) &lt;br /&gt; para que o Quorvane Brevalune continue.</translation>
    </message>
    <message>
        <source>Please unlock your Quorvane software for spending, not staking only, &lt;br /&gt;for Quorvane Brevalune to proceed.</source>
        <translation>Desbloqueie sua carteira Quorvane para gastos, não apenas para staking, &lt;br /&gt;para que o Quorvane Brevalune continue.</translation>
    </message>
    <message>
        <source>The entered change address:&lt;br /&gt;&quot;%1&quot; &lt;br /&gt;is invalid. &lt;br /&gt;Please check the address and try again.</source>
        <translation>O endereço de troco informado:&lt;br /&gt;&quot;%1&quot; &lt;br /&gt;é inválido. &lt;br /&gt;Verifique o endereço e tente novamente.</translation>
    </message>
    <message>
        <source>The entered change address:&lt;br /&gt;&quot;%1&quot;&lt;br /&gt;is not your own. &lt;br /&gt;Please check the address and try again.</source>
        <translation>O endereço de troco informado:&lt;br /&gt;&quot;%1&quot;&lt;br /&gt;não é seu. &lt;br /&gt;Verifique o endereço e tente novamente.</translation>
    </message>
    <message>
        <source>Quorvane Brevalune enabled to:&lt;br /&gt; %1 at a rate of %2%</source>
        <translation>Quorvane Brevalune ativado para:&lt;br /&gt; %1 com uma taxa de %2%</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Baixando...</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Digging</source>
        <translation>Mineração</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:900; color: #000000;&quot;&gt;Quorvane Network Statistics&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:900; color: #000000;&quot;&gt;Estatísticas da rede Quorvane&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Block Height&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Altura do bloco&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00000</source>
        <translation>00000</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW Block Reward&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(ended)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Recompensa por bloco PoW&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(encerrada)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW Difficulty&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(ended)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Dificuldade PoW&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(encerrada)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0.0002</source>
        <translation>0.0002</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoS Difficulty&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Dificuldade PoS&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Net Hashrate&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Hashrate da rede&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 MH/s</source>
        <translation>0 MH/s</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Last Block Time&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Hora do último bloco&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Connections&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Conexões&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Current QRV Supply&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Oferta atual de QRV&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>250</source>
        <translation>250</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Your Stake Weight&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Seu peso de stake&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Network Stake Weight&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Peso de stake da rede&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Current Mining Phase&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Fase de mineração atual&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>POW</source>
        <translation>POW</translation>
    </message>
    <message>
        <source>Update Statistics</source>
        <translation>Atualizar estatísticas</translation>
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
        <translation>Atualizar estatísticas %1</translation>
    </message>
</context>
<context>
    <name>TovrikGUI</name>
    <message>
        <source>A fatal error occurred. Quorvane can no longer continue safely and will quit.</source>
        <translation>Ocorreu um erro fatal. O Quorvane não pode mais continuar com segurança e será encerrado.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>há %n segundo</numerusform>
            <numerusform>há %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>há %n minuto</numerusform>
            <numerusform>há %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>há %n hora</numerusform>
            <numerusform>há %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Synchronizing with the Quorvane network...</source>
        <translation>Sincronizando com a rede Quorvane...</translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>~%n bloco restante</numerusform>
            <numerusform>~%n blocos restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %1 of %n blocks of Quorvane history (%2% done).</source>
        <translation>
            <numerusform>Baixado %1 de %n bloco do histórico do Quorvane (%2% concluído).</numerusform>
            <numerusform>Baixados %1 de %n blocos do histórico do Quorvane (%2% concluído).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %n blocks of transaction history.</source>
        <translation>
            <numerusform>Baixado %n bloco do histórico de transações.</numerusform>
            <numerusform>Baixados %n blocos do histórico de transações.</numerusform>
        </translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Atualizando...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>O último bloco recebido foi gerado %1.</translation>
    </message>
    <message>
        <source>You are not currently donating your network rewards to a charity</source>
        <translation>No momento, você não está doando suas recompensas da rede para caridade</translation>
    </message>
    <message>
        <source>Earning network rewards&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Estimated time to earn your next network reward is %3</source>
        <translation>Ganhando recompensas da rede&lt;br&gt;Seu peso é %1&lt;br&gt;O peso da rede é %2&lt;br&gt;Tempo estimado para ganhar sua próxima recompensa da rede: %3</translation>
    </message>
    <message>
        <source>Thank you for donating your network rewards to charity</source>
        <translation>Obrigado por doar suas recompensas da rede para caridade</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is locked</source>
        <translation>Não está ganhando recompensas da rede porque a carteira está bloqueada</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is offline</source>
        <translation>Não está ganhando recompensas da rede porque o software está offline</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is syncing</source>
        <translation>Não está ganhando recompensas da rede porque o software está sincronizando</translation>
    </message>
    <message>
        <source>Not earning network rewards</source>
        <translation>Não está ganhando recompensas da rede</translation>
    </message>
    <message>
        <source>Not earning network rewards because you don&apos;t have mature Quorvane</source>
        <translation>Não está ganhando recompensas da rede porque você não tem Quorvane maduros</translation>
    </message>
    <message>
        <source>&lt;b&gt;Not encrypted&lt;/b&gt;</source>
        <translation>&lt;b&gt;Não criptografada&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>&lt;b&gt;Criptografada&lt;/b&gt; e atualmente &lt;b&gt;bloqueada&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>&lt;b&gt;Criptografada&lt;/b&gt; e atualmente &lt;b&gt;desbloqueada&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Quorvane® Core - Wallet v1.9.5</source>
        <translation>Quorvane® Core - Carteira v1.9.5</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Visão geral</translation>
    </message>
    <message>
        <source>Show general overview of your Quorvane balance</source>
        <translation>Mostrar a visão geral do seu saldo Quorvane</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Send to an Quorvane address</source>
        <translation>Enviar para um endereço Quorvane</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Receber</translation>
    </message>
    <message>
        <source>Show your list of Quorvane addresses for receiving Quorvane</source>
        <translation>Mostrar sua lista de endereços Quorvane para receber Quorvane</translation>
    </message>
    <message>
        <source>&amp;Charity</source>
        <translation>Car&amp;idade</translation>
    </message>
    <message>
        <source>Stake your Quorvane for an Quorvane Orvalith™ or address of your choice</source>
        <translation>Fazer stake dos seus Quorvane para um Quorvane Orvalith™ ou um endereço de sua escolha</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Transações</translation>
    </message>
    <message>
        <source>Browse your Quorvane transaction history</source>
        <translation>Navegar pelo histórico de transações Quorvane</translation>
    </message>
    <message>
        <source>&amp;Addresses</source>
        <translation>E&amp;ndereços</translation>
    </message>
    <message>
        <source>Edit the list of your stored Quorvane addresses and labels</source>
        <translation>Editar a lista de endereços e rótulos Quorvane armazenados</translation>
    </message>
    <message>
        <source>&amp;Explorer</source>
        <translation>Exp&amp;lorador</translation>
    </message>
    <message>
        <source>Explore your copy of the Quorvane blockchain</source>
        <translation>Explorar sua cópia da blockchain Quorvane</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>E&amp;statísticas</translation>
    </message>
    <message>
        <source>View Quorvane network statistics</source>
        <translation>Ver as estatísticas da rede Quorvane</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>S&amp;air</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Sair do aplicativo</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <translation>&amp;Sobre o Quorvane</translation>
    </message>
    <message>
        <source>Show information about Quorvane</source>
        <translation>Mostrar informações sobre o Quorvane</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Sobre o &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Mostrar informações sobre o Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opções...</translation>
    </message>
    <message>
        <source>Modify configuration options for your Quorvane</source>
        <translation>Modificar as opções de configuração da sua carteira Quorvane</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>&amp;Mostrar / Ocultar</translation>
    </message>
    <message>
        <source>&amp;Encrypt your Quorvane...</source>
        <translation>&amp;Criptografar sua carteira Quorvane...</translation>
    </message>
    <message>
        <source>Encrypt your Quorvane</source>
        <translation>Criptografar sua carteira Quorvane</translation>
    </message>
    <message>
        <source>&amp;Backup your Quorvane...</source>
        <translation>&amp;Fazer backup da carteira Quorvane...</translation>
    </message>
    <message>
        <source>Backup your Quorvane to another location</source>
        <translation>Fazer backup da sua carteira Quorvane em outro local</translation>
    </message>
    <message>
        <source>&amp;Change password...</source>
        <translation>&amp;Alterar senha...</translation>
    </message>
    <message>
        <source>Change the password used for your Quorvane encryption</source>
        <translation>Alterar a senha usada na criptografia da sua carteira Quorvane</translation>
    </message>
    <message>
        <source>&amp;Unlock your Quorvane...</source>
        <translation>&amp;Desbloquear sua carteira Quorvane...</translation>
    </message>
    <message>
        <source>Prompt for password to unlock your Quorvane</source>
        <translation>Pedir a senha para desbloquear sua carteira Quorvane</translation>
    </message>
    <message>
        <source>&amp;Lock your Quorvane.</source>
        <translation>&amp;Bloquear sua carteira Quorvane.</translation>
    </message>
    <message>
        <source>Lock your Quorvane</source>
        <translation>Bloquear sua carteira Quorvane</translation>
    </message>
    <message>
        <source>Sign &amp;message...</source>
        <translation>Assinar &amp;mensagem...</translation>
    </message>
    <message>
        <source>&amp;Verify message...</source>
        <translation>&amp;Verificar mensagem...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Exportar os dados da aba atual para um arquivo</translation>
    </message>
    <message>
        <source>&amp;Debug window</source>
        <translation>Janela de &amp;depuração</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Abrir o console de depuração e diagnóstico</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>C&amp;onfigurações</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Barra de abas</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[testnet]</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to the Quorvane network</source>
        <translation>
            <numerusform>%n conexão ativa com a rede Quorvane</numerusform>
            <numerusform>%n conexões ativas com a rede Quorvane</numerusform>
        </translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the Quorvane network.  Do you want to pay the fee?</source>
        <translation>Esta transação ultrapassa o limite de tamanho. Você ainda pode enviá-la com uma taxa de %1, que vai para os nós que processam sua transação e ajuda a manter a rede Quorvane. Deseja pagar a taxa?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Confirmar taxa de transação</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Transação enviada</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Transação recebida</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Data: %1
Valor: %2
Tipo: %3
Endereço: %4
</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>Tratamento de URI</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid Quorvane address or malformed URI parameters.</source>
        <translation>Não foi possível analisar a URI! Isso pode ser causado por um endereço Quorvane inválido ou por parâmetros de URI malformados.</translation>
    </message>
    <message>
        <source>Backup Quorvane</source>
        <translation>Backup do Quorvane</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Dados da carteira (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Falha no backup</translation>
    </message>
    <message>
        <source>There was an error trying to save the Quorvane data to the new location.</source>
        <translation>Ocorreu um erro ao tentar salvar os dados do Quorvane no novo local.</translation>
    </message>
    <message>
        <source>Runaway exception</source>
        <translation>Exceção não tratada</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportar...</translation>
    </message>
</context>
<context>
    <name>TovrikUnits</name>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Whole Quorvane unit &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Unidade inteira de Quorvane &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Milli-Quorvane unit (1 / 1,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Mili-Quorvane (1 / 1.000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Micro-Quorvane unit (1 / 1,000,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Micro-Quorvane (1 / 1.000.000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Debit</source>
        <translation>Débito</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Gerado</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>endereço próprio</translation>
    </message>
    <message>
        <source>label</source>
        <translation>rótulo</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>amadurece em mais %n bloco</numerusform>
            <numerusform>amadurece em mais %n blocos</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>não aceito</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Taxa de transação</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Informações de depuração</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transação</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>true</source>
        <translation>verdadeiro</translation>
    </message>
    <message>
        <source>false</source>
        <translation>falso</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Aberta por %n bloco</numerusform>
            <numerusform>Aberta por %n blocos</numerusform>
        </translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Aberta até %1</translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>em conflito</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/offline</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/não confirmada</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmations</source>
        <translation>
            <numerusform>%n confirmação</numerusform>
            <numerusform>%n confirmações</numerusform>
        </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, ainda não foi transmitida com sucesso</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, transmitida por %n nó</numerusform>
            <numerusform>, transmitida por %n nós</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Valor líquido</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID da transação</translation>
    </message>
    <message>
        <source>Generated coins must mature 60 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Moedas geradas precisam amadurecer por 60 blocos antes de poderem ser gastas. Quando você gerou este bloco, ele foi transmitido para a rede para ser adicionado à cadeia de blocos. Se ele não entrar na cadeia, seu estado mudará para &quot;não aceito&quot; e ele não poderá ser gasto. Isso pode acontecer ocasionalmente se outro nó gerar um bloco poucos segundos depois do seu.</translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction Details</source>
        <translation>Detalhes da transação</translation>
    </message>
    <message>
        <source>This shows a detailed description of the transaction</source>
        <translation>Aqui é mostrada uma descrição detalhada da transação</translation>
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
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Valor</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmations)</source>
        <translation>
            <numerusform>Confirmada (%n confirmação)</numerusform>
            <numerusform>Confirmada (%n confirmações)</numerusform>
        </translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Aberta até %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Aberta por mais %n bloco</numerusform>
            <numerusform>Aberta por mais %n blocos</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Não confirmada</translation>
    </message>
    <message>
        <source>Confirming (%1 of %2 recommended confirmations)</source>
        <translation>Confirmando (%1 de %2 confirmações recomendadas)</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>Em conflito</translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmations, will be available after %1)</source>
        <translation>
            <numerusform>Imatura (%n confirmação, estará disponível após %1)</numerusform>
            <numerusform>Imatura (%n confirmações, estará disponível após %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Este bloco não foi recebido por nenhum outro nó e provavelmente não será aceito!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Gerado, mas não aceito</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Minerado</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Enviado para</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Recebido com</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Recebido de</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Pagamento para você mesmo</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(n/d)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Status da transação. Passe o mouse sobre este campo para ver o número de confirmações.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Data e hora em que a transação foi recebida.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Tipo de transação.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Endereço de destino da transação.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Valor debitado do saldo ou creditado nele.</translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Mês passado</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este ano</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Intervalo...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Recebido com</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Enviado para</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>Para você mesmo</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Minerado</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Digite um endereço ou rótulo para pesquisar</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Valor mínimo</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar endereço</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Copiar rótulo</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Copiar ID da transação</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Editar rótulo</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Mostrar detalhes da transação</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Pagamento para você mesmo</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Exportar dados das transações</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Arquivo separado por vírgulas (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmado</translation>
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
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Erro ao exportar</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Não foi possível gravar no arquivo %1.</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Enviando...</translation>
    </message>
</context>
<context>
    <name>tovrik-core</name>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Aviso: pouco espaço em disco!</translation>
    </message>
    <message>
        <source>Warning: The wallet database could not be written (%s). Free disk space, then restart: the database logs keep what was written before.</source>
        <translation>Aviso: não foi possível gravar o banco de dados da carteira (%s). Libere espaço em disco e reinicie: os logs do banco de dados preservam o que foi gravado antes.</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Valor inválido para -paytxfee=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Aviso: -paytxfee está definido com um valor muito alto! Esta é a taxa de transação que você pagará ao enviar uma transação.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Valor inválido para -mininput=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid value for %s: &apos;%s&apos; (a whole number from %lld to %lld)</source>
        <translation>Valor inválido para %s: &apos;%s&apos; (um número inteiro de %lld a %lld)</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>A carteira %s está fora do diretório de dados %s.</translation>
    </message>
    <message>
        <source>Cannot write the lock file %s: %s</source>
        <translation>Não foi possível gravar o arquivo de bloqueio %s: %s</translation>
    </message>
    <message>
        <source>Cannot lock the lock file %s: %s</source>
        <translation>Não foi possível bloquear o arquivo de bloqueio %s: %s</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  Quorvane is probably already running.</source>
        <translation>Não foi possível obter um bloqueio no diretório de dados %s. Provavelmente o Quorvane já está em execução.</translation>
    </message>
    <message>
        <source>Salvage of %s failed</source>
        <translation>Falha ao recuperar %s</translation>
    </message>
    <message>
        <source>%s corrupt, salvage failed</source>
        <translation>%s corrompido, falha na recuperação</translation>
    </message>
    <message>
        <source>no key could be recovered</source>
        <translation>nenhuma chave pôde ser recuperada</translation>
    </message>
    <message>
        <source>no record could be recovered</source>
        <translation>nenhum registro pôde ser recuperado</translation>
    </message>
    <message>
        <source>; the file is left as it was.</source>
        <translation>; o arquivo foi mantido como estava.</translation>
    </message>
    <message>
        <source>Salvaged %u keys of %s (key records only).</source>
        <translation>Recuperadas %u chaves de %s (somente registros de chaves).</translation>
    </message>
    <message>
        <source>Warning: %s corrupt, data salvaged! %u of %u records recovered, %u of them keys.</source>
        <translation>Aviso: %s corrompido, dados recuperados! %u de %u registros recuperados, %u deles chaves.</translation>
    </message>
    <message>
        <source> %u key records could not be read and were dropped.</source>
        <translation> %u registros de chaves não puderam ser lidos e foram descartados.</translation>
    </message>
    <message>
        <source> The file was damaged: records in the damaged part are lost.</source>
        <translation> O arquivo estava danificado: os registros da parte danificada foram perdidos.</translation>
    </message>
    <message>
        <source> Some records could not be stored and are lost.</source>
        <translation> Alguns registros não puderam ser armazenados e foram perdidos.</translation>
    </message>
    <message>
        <source> Original %s saved as %s in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation> O %s original foi salvo como %s em %s; se o seu saldo ou as suas transações estiverem incorretos, restaure a partir de um backup.</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Verificando a integridade do banco de dados...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Erro ao inicializar o ambiente do banco de dados %s! Para recuperar, FAÇA BACKUP DESSE DIRETÓRIO e depois remova tudo dele, exceto o wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Versão de proxy -socks desconhecida solicitada: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>Rede desconhecida especificada em -onlynet: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Endereço -proxy inválido: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Endereço -tor inválido: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>Não foi possível resolver o endereço -bind: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Falha ao escutar em qualquer porta. Use -listen=0 se for isso que você deseja.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Não foi possível resolver o endereço -externalip: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Valor inválido para -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Não foi possível assinar o checkpoint; checkpointkey errada?
</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Erro ao carregar blkindex.dat</translation>
    </message>
    <message>
        <source>%s: the output is in debug.log; the node does not start with this option.</source>
        <translation>%s: a saída está no debug.log; o nó não inicia com esta opção.</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Carregando índice de blocos...</translation>
    </message>
    <message>
        <source>A stop was requested while the block index loaded: the node does not start.</source>
        <translation>Uma parada foi solicitada enquanto o índice de blocos era carregado: o nó não inicia.</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Reexaminando...</translation>
    </message>
    <message>
        <source>Warning: the wallet rescan stopped at a block that could not be read; transactions after it may be missing. See debug.log.</source>
        <translation>Aviso: o reexame da carteira parou em um bloco que não pôde ser lido; transações posteriores a ele podem estar faltando. Veja o debug.log.</translation>
    </message>
    <message>
        <source>Zapping all transactions from wallet...</source>
        <translation>Apagando todas as transações da carteira...</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Erro ao carregar wallet.dat: carteira corrompida</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Carregando carteira...</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Aviso: erro ao ler wallet.dat! Todas as chaves foram lidas corretamente, mas os dados de transações ou as entradas do catálogo de endereços podem estar faltando ou incorretos.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of Quorvane</source>
        <translation>Erro ao carregar wallet.dat: a carteira requer uma versão mais recente do Quorvane</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart Quorvane to complete</source>
        <translation>A carteira precisou ser regravada: reinicie o Quorvane para concluir</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Erro ao carregar wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Não é possível fazer downgrade da carteira</translation>
    </message>
    <message>
        <source>Cannot initialize keypool</source>
        <translation>Não foi possível inicializar o keypool</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Não foi possível gravar o endereço padrão</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Importando arquivo de dados da blockchain.</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Importando arquivo de bootstrap da blockchain.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Carregando endereços...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Erro: não foi possível iniciar o nó</translation>
    </message>
    <message>
        <source>Cannot open the log file %s</source>
        <translation>Não foi possível abrir o arquivo de log %s</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Carregamento concluído</translation>
    </message>
    <message>
        <source>Cannot use %s: %s</source>
        <translation>Não é possível usar %s: %s</translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation>Erro: %s</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Opções de criação de blocos:</translation>
    </message>
    <message>
        <source>SSL options: (see the Quorvane manual for SSL setup instructions)</source>
        <translation>Opções de SSL: (veja o manual do Quorvane para instruções de configuração do SSL)</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Esta mensagem de ajuda</translation>
    </message>
    <message>
        <source>Specify configuration file (default: quorvane.conf)</source>
        <translation>Especificar o arquivo de configuração (padrão: quorvane.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: quorvaned.pid)</source>
        <translation>Especificar o arquivo pid (padrão: quorvaned.pid)</translation>
    </message>
    <message>
        <source>Specify data directory</source>
        <translation>Especificar o diretório de dados</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Especificar o arquivo da carteira (dentro do diretório de dados)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Definir o tamanho do cache do banco de dados em megabytes (padrão: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Definir o tamanho do log em disco do banco de dados em megabytes (padrão: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Especificar o tempo limite de conexão em milissegundos (padrão: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Conectar por proxy SOCKS</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Selecionar a versão do proxy SOCKS a usar (4-5, padrão: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Usar proxy para acessar serviços ocultos do Tor (padrão: o mesmo que -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Permitir consultas DNS para -addnode, -seednode e -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 5757 or testnet: 15757)</source>
        <translation>Escutar conexões na &lt;port&gt; (padrão: 5757 ou testnet: 15757)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Manter no máximo &lt;n&gt; conexões com pares (padrão: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Adicionar um nó para conectar e tentar manter a conexão aberta</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Conectar apenas aos nós especificados</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Conectar a um nó para obter endereços de pares e desconectar</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Especificar seu próprio endereço público</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Conectar apenas a nós da rede &lt;net&gt; (IPv4, IPv6 ou Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Descobrir o próprio endereço IP (padrão: 1 ao escutar e sem -externalip)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 (off)</source>
        <translation>Encontrar pares usando IRC (padrão: 0 (desligado)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Aceitar conexões de fora (padrão: 1 se não houver -proxy ou -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Vincular ao endereço informado. Use a notação [host]:porta para IPv6</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Encontrar pares usando consulta DNS (padrão: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Fazer stake das suas moedas para apoiar a rede e ganhar recompensas (padrão: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Sincronizar o horário com outros nós. Desative se o horário do seu sistema for preciso, por exemplo, sincronizado por NTP (padrão: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Política de sincronização de checkpoints (padrão: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Limite para desconectar pares com mau comportamento (padrão: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Número de segundos para impedir que pares com mau comportamento se reconectem (padrão: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Buffer máximo de recebimento por conexão, &lt;n&gt;*1000 bytes (padrão: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Buffer máximo de envio por conexão, &lt;n&gt;*1000 bytes (padrão: 1000)</translation>
    </message>
    <message>
        <source>Use UPnP to map the listening port (default: 1 when listening)</source>
        <translation>Usar UPnP para mapear a porta de escuta (padrão: 1 ao escutar)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Desanexar os bancos de dados de blocos e endereços. Aumenta o tempo de encerramento (padrão: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Taxa por KB a adicionar às transações que você envia</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0.01)</source>
        <translation>Ao criar transações, ignorar entradas com valor menor que este (padrão: 0.01)</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Aceitar comandos de linha de comando e JSON-RPC</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Usar a rede de testes</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Exibir informações extras de depuração. Implica todas as outras opções -debug*</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Exibir informações extras de depuração de rede</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Prefixar a saída de depuração com data e hora</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Reduzir o arquivo debug.log ao iniciar o cliente (padrão: 1 sem -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Enviar informações de rastreamento/depuração para o console em vez do arquivo debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Nome de usuário para conexões JSON-RPC</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Senha para conexões JSON-RPC</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 5758 or testnet: 15758)</source>
        <translation>Escutar conexões JSON-RPC na &lt;port&gt; (padrão: 5758 ou testnet: 15758)</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Permitir conexões JSON-RPC a partir do endereço IP especificado</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt; (default: 127.0.0.1)</source>
        <translation>Enviar comandos para o nó em execução em &lt;ip&gt; (padrão: 127.0.0.1)</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Executar um comando quando o melhor bloco mudar (%s no comando é substituído pelo hash do bloco)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Executar um comando quando uma transação da carteira mudar (%s no comando é substituído pelo TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Exigir confirmações para o troco (padrão: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Exigir que os scripts de transação usem operadores PUSH canônicos (padrão: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Executar um comando quando um alerta relevante for recebido (%s no comando é substituído pela mensagem)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Atualizar a carteira para o formato mais recente</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Definir o tamanho do keypool como &lt;n&gt; (padrão: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Reexaminar a cadeia de blocos em busca de transações da carteira ausentes</translation>
    </message>
    <message>
        <source>Clear list of orphaned wallet transactions (implies -rescan)</source>
        <translation>Limpar a lista de transações órfãs da carteira (implica -rescan)</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Tentar recuperar chaves privadas de um wallet.dat corrompido</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Quantos blocos verificar ao iniciar (padrão: 2500, 0 = todos)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Quão rigorosa é a verificação dos blocos (0-6, padrão: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Importa blocos de um arquivo blk000?.dat externo</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Definir o tamanho mínimo do bloco em bytes (padrão: 0)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 250000)</source>
        <translation>Definir o tamanho máximo do bloco em bytes (padrão: 250000)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Definir o tamanho máximo de transações de alta prioridade/baixa taxa em bytes (padrão: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Usar OpenSSL (https) para conexões JSON-RPC</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Arquivo de certificado do servidor (padrão: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Chave privada do servidor (padrão: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Cifras aceitas (padrão: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>AVISO: checkpoint inválido encontrado! As transações exibidas podem não estar corretas! Talvez seja necessário atualizar ou avisar os desenvolvedores.</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Aviso: esta versão está obsoleta, é necessário atualizar!</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>AVISO: violação de checkpoint sincronizado detectada, mas ignorada!</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. Quorvane is probably already running.</source>
        <translation>Não foi possível vincular a %s neste computador. Provavelmente o Quorvane já está em execução.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Não foi possível vincular a %s neste computador (bind retornou o erro %d, %s)</translation>
    </message>
    <message>
        <source>Quorvane version</source>
        <translation>Versão do Quorvane</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Start Quorvane server</source>
        <translation>Iniciar o servidor Quorvane</translation>
    </message>
    <message>
        <source>Send command to -server or quorvaned</source>
        <translation>Enviar comando para -server ou quorvaned</translation>
    </message>
    <message>
        <source>List commands</source>
        <translation>Listar comandos</translation>
    </message>
    <message>
        <source>Get help for a command</source>
        <translation>Obter ajuda sobre um comando</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>Você precisa definir rpcpassword=&lt;password&gt; no arquivo de configuração:
%s
Se o arquivo não existir, crie-o com permissão de leitura somente para o dono.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Para usar a opção %s</translation>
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
        <translation>%s, você precisa definir um rpcpassword no arquivo de configuração:
 %s
Recomenda-se usar a seguinte senha aleatória:
rpcuser=quorvanerpc
rpcpassword=%s
(você não precisa memorizar esta senha)
O nome de usuário e a senha NÃO PODEM ser iguais.
Se o arquivo não existir, crie-o com permissão de leitura somente para o dono.
Também é recomendável definir alertnotify para ser avisado de problemas;
por exemplo: alertnotify=echo %%s | mail -s &quot;Quorvane Alert&quot; admin@foo.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Ocorreu um erro ao configurar a porta RPC %u para escutar em IPv6; usando IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Ocorreu um erro ao configurar a porta RPC %u para escutar em IPv4: %s</translation>
    </message>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong Quorvane will not work properly.</source>
        <translation>Aviso: verifique se a data e a hora do seu computador estão corretas! Se o relógio estiver errado, o Quorvane não funcionará corretamente.</translation>
    </message>
    <message>
        <source>Warning: The wallet file could not be rewritten after encryption; unencrypted keys may remain on disk.</source>
        <translation>Aviso: não foi possível regravar o arquivo da carteira após a criptografia; chaves não criptografadas podem ter ficado no disco.</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Erro: carteira bloqueada, não é possível criar a transação  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Erro: carteira desbloqueada apenas para staking, não é possível criar a transação.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Erro: esta transação requer uma taxa de transação de pelo menos %s devido ao valor, à complexidade ou ao uso de fundos recebidos recentemente  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Erro: falha ao criar a transação  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Erro: a transação foi rejeitada. Isso pode acontecer se algumas das moedas da sua carteira já tiverem sido gastas, por exemplo, se você usou uma cópia do wallet.dat e as moedas foram gastas na cópia, mas não foram marcadas como gastas aqui.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Valor inválido</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Saldo insuficiente</translation>
    </message>
    <message>
        <source>The wallet file %s is a symbolic link to %s, which leads to no file. Make that file available (is its volume mounted?) or remove the link.</source>
        <translation>O arquivo da carteira %s é um link simbólico para %s, que não leva a nenhum arquivo. Torne esse arquivo disponível (o volume dele está montado?) ou remova o link.</translation>
    </message>
    <message>
        <source>The block files in %s hold blocks, but the block index %s is missing or holds no chain: Quorvane does not start a new chain behind them.</source>
        <translation>Os arquivos de blocos em %s contêm blocos, mas o índice de blocos %s está ausente ou não contém nenhuma cadeia: o Quorvane não inicia uma nova cadeia atrás deles.</translation>
    </message>
    <message>
        <source>To start a new chain instead, move the block files out of the data directory.</source>
        <translation>Para iniciar uma nova cadeia em vez disso, tire os arquivos de blocos do diretório de dados.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be read (%s). Quorvane has stopped validating blocks and transactions.</source>
        <translation>O banco de dados do índice de blocos %s não pode ser lido (%s). O Quorvane parou de validar blocos e transações.</translation>
    </message>
    <message>
        <source>Warning: The block index database could not be written (%s). No block can be added until it can: free disk space or mend the disk, then restart.</source>
        <translation>Aviso: não foi possível gravar o banco de dados do índice de blocos (%s). Nenhum bloco pode ser adicionado até que isso seja possível: libere espaço em disco ou repare o disco e reinicie.</translation>
    </message>
    <message>
        <source>Warning: the stored block %d in %s is damaged. The best chain ends at block %d until the blocks from there on have been fetched again from peers.</source>
        <translation>Aviso: o bloco armazenado %d em %s está danificado. A melhor cadeia termina no bloco %d até que os blocos a partir dali tenham sido obtidos novamente dos pares.</translation>
    </message>
    <message>
        <source>To rebuild the index: make a new data directory, copy %s into it, run Quorvane once with -datadir=&lt;the new directory&gt;%s, then start it normally on the new directory.</source>
        <translation>Para reconstruir o índice: crie um novo diretório de dados, copie %s para ele, execute o Quorvane uma vez com -datadir=&lt;o novo diretório&gt;%s e depois inicie-o normalmente no novo diretório.</translation>
    </message>
    <message>
        <source>Warning: a block the wallet followed off the main chain could not be read; its spent coins may be marked wrongly. See debug.log.</source>
        <translation>Aviso: um bloco que a carteira seguiu fora da cadeia principal não pôde ser lido; moedas gastas podem estar marcadas incorretamente. Veja o debug.log.</translation>
    </message>
    <message>
        <source>Cannot follow the symbolic links of the wallet file %s.</source>
        <translation>Não é possível seguir os links simbólicos do arquivo da carteira %s.</translation>
    </message>
    <message>
        <source> (%s leads to it)</source>
        <translation> (%s leva a ele)</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on the wallet file %s%s: another process uses it. Quorvane is probably already running with this wallet.</source>
        <translation>Não é possível obter um bloqueio no arquivo da carteira %s%s: outro processo o está usando. Provavelmente o Quorvane já está em execução com esta carteira.</translation>
    </message>
    <message>
        <source>Restore the wallet file from a backup.</source>
        <translation>Restaure o arquivo da carteira a partir de um backup.</translation>
    </message>
    <message>
        <source>Restore the wallet file from a backup, or start once with -salvagewallet to recover the keys it still holds (the damaged file is kept beside it).</source>
        <translation>Restaure o arquivo da carteira a partir de um backup, ou inicie uma vez com -salvagewallet para recuperar as chaves que ele ainda contém (o arquivo danificado é mantido ao lado).</translation>
    </message>
    <message>
        <source>the disk is full: free space on it</source>
        <translation>o disco está cheio: libere espaço nele</translation>
    </message>
    <message>
        <source>the disk quota is used up: free space or raise the quota</source>
        <translation>a cota de disco se esgotou: libere espaço ou aumente a cota</translation>
    </message>
    <message>
        <source>writing is not permitted: give the user that runs Quorvane write access to it</source>
        <translation>a gravação não é permitida: dê ao usuário que executa o Quorvane permissão de gravação</translation>
    </message>
    <message>
        <source>the file system is read-only: make it writable</source>
        <translation>o sistema de arquivos é somente leitura: torne-o gravável</translation>
    </message>
    <message>
        <source>Cannot open the database environment in %s (%s), as %s, then start again. Remove no file: the database logs in %s may hold changes that are not yet in %s.</source>
        <translation>Não é possível abrir o ambiente do banco de dados em %s (%s), pois %s, e depois inicie novamente. Não remova nenhum arquivo: os logs do banco de dados em %s podem conter alterações que ainda não estão em %s.</translation>
    </message>
    <message>
        <source>Removing the database logs in %s loses the changes they hold that are not yet in %s (keys, payments): keep the backup until the wallet shows all of them.</source>
        <translation>Remover os logs do banco de dados em %s perde as alterações que eles contêm e que ainda não estão em %s (chaves, pagamentos): guarde o backup até que a carteira mostre todas elas.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: %s</source>
        <translation>Erro ao carregar wallet.dat: %s</translation>
    </message>
    <message>
        <source>Warning: The wallet could not record the changes of %u of its transactions (%s). It keeps them in memory and writes them once the disk takes writes again; free disk space, then restart: the restart rescans the blocks they came from.</source>
        <translation>Aviso: a carteira não pôde registrar as alterações de %u de suas transações (%s). Ela as mantém na memória e as grava assim que o disco aceitar gravações novamente; libere espaço em disco e reinicie: o reinício reexamina os blocos de onde elas vieram.</translation>
    </message>
    <message>
        <source>%s cannot be opened for writing (%s): give the user that runs Quorvane write access to it, or put it where it can be written.</source>
        <translation>%s não pode ser aberto para gravação (%s): dê ao usuário que executa o Quorvane permissão de gravação, ou coloque-o onde possa ser gravado.</translation>
        <source>Error: The payment needs too many inputs; send a smaller amount or consolidate your coins first.</source>
        <translation>Erro: o pagamento precisa de entradas demais; envie um valor menor ou consolide suas moedas primeiro.</translation>
    </message>
</context>
</TS>
