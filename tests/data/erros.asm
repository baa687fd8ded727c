        ORG 10H
INICIO: LDA X
        NOP 5
        JMP INICIO
X:      DB 300
X:      HLT
        END INICIO
