; Caio: o maior valor entrado até chegar 0
INICIO: LDI 0
        STA MAIOR
LE:     IN 1
        OR ZERO
        JZ LE
        IN 0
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
