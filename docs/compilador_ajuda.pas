{ Compiles the help document from its .hhp project, as chmcmd does, with the
  chm units of the Free Pascal sources. It is built against a copy of their
  full-text indexer in which letters with accents belong to words (see
  corrige_indexador.cmake), so that the viewer's search finds "memória".

  compilador_ajuda PROJECT.hhp   writes the document the project names }
program compilador_ajuda;
{$mode objfpc}{$H+}
uses {$ifdef unix}cwstring,{$endif} Classes, SysUtils, chmfilewriter;
var
  projeto: TChmProject;
  saida: TFileStream;
begin
  if ParamCount <> 1 then
  begin
    WriteLn(StdErr, 'usage: compilador_ajuda PROJECT.hhp');
    Halt(64);
  end;
  projeto := TChmProject.Create;
  try
    projeto.LoadFromhhp(ParamStr(1), False);
    saida := TFileStream.Create(projeto.OutputFileName, fmCreate);
    try
      projeto.WriteChm(saida);
    finally
      saida.Free;
    end;
  finally
    projeto.Free;
  end;
end.
