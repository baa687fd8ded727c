; O maior dos valores entrados até chegar 0, mas lê com IN 0 sem esperar o
; dado ficar pronto (IN 1): só dá certo quando os valores já estão lá.
INICIO: LDI 0
        STA MAIOR
LE:     IN 0
        OR ZERO
        JZ FIM
        STA V
        SUB MAIOR
        JN LE
        LDA V
        STA MAIOR
        JMP LE
FIM:    LDA MAIOR
        OUT 0
        HLT
MAIOR:  DS 1
V:      DS 1
ZERO:   DB 0
        END INICIO
