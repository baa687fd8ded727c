; Solução de referência: soma os valores entrados pelo painel até chegar 0.
INICIO: LDI 0
        STA SOMA
LE:     IN 1            ; dado pronto?
        OR ZERO         ; IN não muda N e Z
        JZ LE
        IN 0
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
