; Solução de referência: o dobro do valor das chaves no visor.
INICIO: IN 0
        STA T
        ADD T
        OUT 0
        HLT
T:      DS 1
        END INICIO
