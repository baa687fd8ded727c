; Solução de referência: (82H) := (80H) + (81H), mostrada no visor.
INICIO: LDA 80H
        ADD 81H
        STA 82H
        OUT 0
        HLT
        END INICIO
