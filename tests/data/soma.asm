;---------------------------------------------------
; Programa: soma
        ORG 0
INICIO: LDA X
        ADD @PY
        STA Z
        HLT
X:      DB 5
PY:     DB 0CH
Y:      DB 10
Z:      DS 1
        END INICIO
