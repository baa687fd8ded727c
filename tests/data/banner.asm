; Escreve OK no banner e copia as chaves para o visor.
        LDI 4FH
        OUT 2
        LDI @LETRA
        OUT 2
        IN 0
        OUT 0
        HLT
LETRA:  DB 4BH
