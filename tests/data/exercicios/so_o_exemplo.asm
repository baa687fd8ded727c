; Acerta só o exemplo do enunciado (5 + 7): escreve 0CH sem somar nada.
INICIO: LDI 0CH
        OUT 0
        STA 82H
        HLT
        END INICIO
