; Bia
teto:   db 100
k1:     db 1

comeco: ldi 0     ; zera o total
   sta total
   ldi 5
   sta n
volta:  lda total
   add 80h
   sta total
   lda n
   sub k1
   sta n
   jnz volta      ; mais uma vez
   lda total
   sub teto
   jn fim
   lda teto
fim: out 0
   hlt
total:  ds 1
n:      ds 1
   end comeco
