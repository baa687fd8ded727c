; Solução de referência: soma (81H) palavras a partir do endereço em (80H).
INICIO: LDI 0
        STA SOMA
        LDA 80H
        STA PT
LACO:   LDA SOMA
        ADD @PT
        STA SOMA
        LDA PT
        ADD UM
        STA PT
        LDA 81H
        SUB UM
        STA 81H
        JNZ LACO
        LDA SOMA
        STA 82H
        OUT 0
        HLT
SOMA:   DS 1
PT:     DS 1
UM:     DB 1
        END INICIO
