INICIO: LDA 80H
        ADDD 81H
        HLT
        END INICIO
