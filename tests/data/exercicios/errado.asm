; Um programa que não resolve nenhum dos exercícios: zera o visor e para.
INICIO: LDI 0
        OUT 0
        STA 82H
        STA 81H
        HLT
        END INICIO
