; Uma solução de referência que não monta.
INICIO: LDA 80H
        SOMA 81H
        HLT
        END INICIO
