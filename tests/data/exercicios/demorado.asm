; Conta 255 vezes até 255 antes de mostrar 5: cerca de 130 mil instruções.
        LDI 0FFH
        STA I
FORA:   LDI 0FFH
DENTRO: SUB UM
        JNZ DENTRO
        LDA I
        SUB UM
        STA I
        JNZ FORA
        LDI 5
        OUT 0
        HLT
I:      DB 0
UM:     DB 1
        END 0
