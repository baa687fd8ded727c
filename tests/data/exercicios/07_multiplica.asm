; Solução de referência: (82H) := (80H) x (81H) por somas repetidas.
INICIO: LDI 0
        STA 82H
        LDA 81H
        STA CONTA
        JZ FIM
LACO:   LDA 82H
        ADD 80H
        STA 82H
        LDA CONTA
        SUB UM
        STA CONTA
        JNZ LACO
FIM:    LDA 82H
        OUT 0
        HLT
CONTA:  DS 1
UM:     DB 1
        END INICIO
