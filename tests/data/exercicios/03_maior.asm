; Solução de referência: o maior de (80H) e (81H), valores de 00 a 7F.
INICIO: LDA 81H
        SUB 80H         ; B - A é negativo quando A é o maior
        JN AMAIOR
        LDA 81H
        JMP FIM
AMAIOR: LDA 80H
FIM:    STA 82H
        OUT 0
        HLT
        END INICIO
