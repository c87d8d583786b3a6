(*
  Traveller: on a day spent travelling (location status 4), late in, early
  out and time off do not count.
*)
uses DB, DateUtils;

const
  Traveller = 4;

begin
  if aLocationStatus <> Traveller then
    Exit;
  LeaveDS.First;
  while not LeaveDS.Eof do begin
    case LeaveDS.FieldByName('TransType').AsInteger of
      2, 3, 6:
        begin
          LeaveDS.Edit;
          LeaveDS.FieldByName('AdjAllowable').AsInteger := 0;
          LeaveDS.Post;
        end;
    end;
    LeaveDS.Next;
  end;
end.
