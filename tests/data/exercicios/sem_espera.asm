; Soma os valores entrados até chegar 0, mas lê com IN 0 sem esperar o
; dado ficar pronto (IN 1): só dá certo quando os valores já estão lá.
INICIO: LDI 0
        STA SOMA
LE:     IN 0
        OR ZERO
        JZ FIM
        ADD SOMA
        STA SOMA
        JMP LE
FIM:    LDA SOMA
        OUT 0
        HLT
SOMA:   DS 1
ZERO:   DB 0
        END INICIO
