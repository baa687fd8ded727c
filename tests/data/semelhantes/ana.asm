; Ana: soma 80H cinco vezes e mostra o menor entre a soma e 100
INICIO: LDI 0
        STA SOMA
        LDI 5
        STA CONT
LACO:   LDA SOMA
        ADD 80H
        STA SOMA
        LDA CONT
        SUB UM
        STA CONT
        JNZ LACO
        LDA SOMA
        SUB LIMITE
        JN MOSTRA
        LDA LIMITE
MOSTRA: OUT 0
        HLT
SOMA:   DS 1
CONT:   DS 1
UM:     DB 1
LIMITE: DB 100
        END INICIO
