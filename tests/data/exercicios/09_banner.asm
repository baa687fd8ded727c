; Solução de referência: OLA MUNDO no banner e o número de letras no visor.
INICIO: OUT 3           ; limpa o banner
        LDI TEXTO
        STA PT
LACO:   LDA @PT
        JZ FIM
        OUT 2
        LDA PT
        ADD UM
        STA PT
        JMP LACO
FIM:    LDI 9
        OUT 0
        HLT
PT:     DS 1
UM:     DB 1
TEXTO:  DB 4FH
        DB 4CH
        DB 41H
        DB 20H
        DB 4DH
        DB 55H
        DB 4EH
        DB 44H
        DB 4FH
        DB 0
        END INICIO
