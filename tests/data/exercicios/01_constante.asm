; Solução de referência: mostra 42H no visor.
INICIO: LDI 42H
        OUT 0
        HLT
        END INICIO
