; Programa: altera o próprio código
INICIO: LDA NOVO
        STA ALVO
ALVO:   NOP
        HLT
NOVO:   DB 0F0H
        END INICIO
