; Solução de referência: 4 x (80H) em 81H, chamando DOBRA duas vezes.
INICIO: LDI VOLTA1
        STA RETORNO
        LDA 80H
        JMP DOBRA
VOLTA1: STA T
        LDI VOLTA2
        STA RETORNO
        LDA T
        JMP DOBRA
VOLTA2: STA 81H
        OUT 0
        HLT
; DOBRA: ACC := 2 x ACC; volta para o endereço guardado em RETORNO.
DOBRA:  STA T
        ADD T
        JMP @RETORNO
T:      DS 1
RETORNO: DS 1
        END INICIO
