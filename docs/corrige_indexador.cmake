# Writes the copy of the Free Pascal full-text indexer (htmlindexer.pas) that
# compilador_ajuda.pas is built with. The original takes only a-z and 0-9 as
# letters of a word, so a word such as "memória" is indexed as "mem" and "ria"
# and the viewer's search never finds it. The copy:
# - takes the Windows-1252 letters with accents (C0-FF but for the signs D7
#   and F7) as letters of a word, and lowers the capital ones, as the viewer
#   lowers what the user types;
# - lists a word's entry for the page text before its entry for the page
#   titles, because the viewer reads only the first entry of a word: a word
#   that is also in a title would otherwise find that one page only;
# - indexes a word with accents also without them, at the same place, so
#   that a search typed without accents ("memoria") finds the pages that
#   write the word with them ("memória").
#
# cmake -DORIGINAL=<fpc sources>/packages/chm/src/htmlindexer.pas -DCOPIA=<file> -P corrige_indexador.cmake

cmake_minimum_required(VERSION 3.25)
file(READ ${ORIGINAL} texto)

function(troca antes depois)
  string(FIND "${texto}" "${antes}" pos)
  if(pos EQUAL -1)
    message(FATAL_ERROR "${ORIGINAL}: \"${antes}\" not found; this indexer differs from the one expected")
  endif()
  string(REPLACE "${antes}" "${depois}" novo "${texto}")
  set(texto "${novo}" PARENT_SCOPE)
endfunction()

troca("WordPtr^ in ['a'..'z', '0'..'9', #01, #$DE, #$FE]"
      "WordPtr^ in ['a'..'z', '0'..'9', #01, #$C0..#$D6, #$D8..#$F6, #$F8..#$FF]")
troca("  Words := LowerCase(Words);\n"
      "  Words := LowerCase(Words);\n  for FPos := 1 to Length(Words) do\n    if Words[FPos] in [#$C0..#$D6, #$D8..#$DE] then\n      Words[FPos] := Chr(Ord(Words[FPos]) + 32);\n")
troca("Result := ord(n2.IsTitle)-ord(n1.IsTitle);"
      "Result := ord(n1.IsTitle)-ord(n2.IsTitle);")
troca("procedure TIndexedWordList.EatWords ( Words: String; IsTitle: Boolean ) ;"
      "// The word, lowered, with its Windows-1252 letters with accents written without them.
function SemAcentos(const AWord: String): String;
var
  i: Integer;
begin
  Result := AWord;
  for i := 1 to Length(Result) do
    case Result[i] of
      #$E0..#$E5: Result[i] := 'a';
      #$E7: Result[i] := 'c';
      #$E8..#$EB: Result[i] := 'e';
      #$EC..#$EF: Result[i] := 'i';
      #$F1: Result[i] := 'n';
      #$F2..#$F6, #$F8: Result[i] := 'o';
      #$F9..#$FC: Result[i] := 'u';
      #$FD, #$FF: Result[i] := 'y';
    end;
end;

procedure TIndexedWordList.EatWords ( Words: String; IsTitle: Boolean ) ;")
troca("WordIndex.DocumentTopic[FTopicIndex].AddWordIndex(FWordCount);"
      "WordIndex.DocumentTopic[FTopicIndex].AddWordIndex(FWordCount);
    if SemAcentos(WordName) <> WordName then
      addgetword(SemAcentos(WordName), istitle).DocumentTopic[FTopicIndex].AddWordIndex(FWordCount);")
file(WRITE ${COPIA} "${texto}")
