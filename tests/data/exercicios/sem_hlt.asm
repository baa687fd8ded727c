; Uma solução de referência que nunca para.
LACO:   JMP LACO
        END LACO
