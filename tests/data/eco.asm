; Mostra no visor cada valor entrado pelo painel; para quando o valor for 0.
ESPERA: IN 1            ; dado pronto?
        OR ZERO         ; IN não muda N e Z
        JZ ESPERA
        IN 0
        OUT 0
        OR ZERO
        JNZ ESPERA
        HLT
ZERO:   DB 0
        END ESPERA
