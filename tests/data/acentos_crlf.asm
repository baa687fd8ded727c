; Soma de dois valores – “acentos” à moda antiga: é, ç, ã, õ, ü.
; O resultado vai para o visor.
INICIO: LDA A           ; primeiro valor
        ADD B           ; mais o segundo
        OUT 0           ; resultado no visor
        HLT
A:      DB 12H          ; dezoito
B:      DB 30           ; trinta
        END INICIO
