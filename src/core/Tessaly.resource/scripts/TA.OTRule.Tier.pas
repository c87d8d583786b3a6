(*
  OT code rule by tier. From the acceptable start OTStart on the day of the
  first transaction, the overtime minutes fill the first code's tier up to
  MaxOT1 minutes, then the second's up to MaxOT2 and the third's up to
  MaxOT3; the tiers carry over from one transaction to the next. Minutes
  before the start and beyond the tiers are uncoded, written only when
  AllowAdHoc is set. The last piece of a transaction ends at its clock-out.
  The OT-rule screens generate their rules from this text, each parameter
  written as a literal on the line that reads it.
  In:  AllowAdHoc, OTStart, MaxOT1, MaxOT2, MaxOT3, OTDS (OT1, OT2, OT3),
       OTTransDS
  Out: TransDS, one row per piece
*)
uses DB, DateUtils;

var
  Codes: TStringList;
  bAllowAdHoc: Boolean;
  dOTStart, dStart, dTransEnd: TDateTime;
  iDuration, iAllowable, iProcessed, iBreakTime: Integer;
  sRemark: string;
  iTier, iTierBalance, iMaxOTBalance: Integer;

procedure AddTrans(aStart, aEnd: TDateTime; aMinutes: Integer; const aCode, aRemark: string);
begin
  TransDS.Append;
  TransDS.FieldByName('StartTime').AsDateTime := aStart;
  TransDS.FieldByName('EndTime').AsDateTime := aEnd;
  TransDS.FieldByName('Duration').AsInteger := MinutesBetween(aEnd, aStart);
  TransDS.FieldByName('Allowable').AsInteger := aMinutes;
  TransDS.FieldByName('AdjAllowable').AsInteger := aMinutes;
  TransDS.FieldByName('PICode').AsString := aCode;
  TransDS.FieldByName('Remark').AsString := aRemark;
  TransDS.Post;
end;

// A piece of aMinutes more ends at aEnd, or at the end of the transaction
// once all its minutes are placed.
function PieceEnd(aMinutes: Integer; aEnd: TDateTime): TDateTime;
begin
  iProcessed := iProcessed + aMinutes;
  if iProcessed >= iAllowable then
    Result := dTransEnd
  else
    Result := aEnd;
end;

// Minutes before the acceptable start are not coded.
procedure AddBeforeStart;
var
  L: Integer;
  dEnd: TDateTime;
begin
  if IncMinute(dStart, iDuration) <= dOTStart then
    L := iDuration
  else
    L := MinutesBetween(dOTStart, dStart);
  dEnd := PieceEnd(L, dOTStart);
  if bAllowAdHoc then
    AddTrans(dStart, dEnd, L, '', sRemark);
  iDuration := iDuration - L;
  dStart := dEnd;
end;

procedure AddAdHocRest;
begin
  if bAllowAdHoc then
    AddTrans(dStart, PieceEnd(iDuration, IncMinute(dStart, iDuration)), iDuration, '', sRemark)
  else
    iProcessed := iProcessed + iDuration;
  iDuration := 0;
end;

procedure AddOT(aMinutes: Integer; const aCode: string);
var
  dEnd: TDateTime;
begin
  dEnd := PieceEnd(aMinutes, IncMinute(dStart, aMinutes));
  AddTrans(dStart, dEnd, aMinutes, aCode, sRemark);
  dStart := dEnd;
end;

procedure ProcessTrans;
var
  L: Integer;
begin
  while iDuration > 0 do begin
    if dStart < dOTStart then
      AddBeforeStart
    else begin
      case iTier of
      1: if iTierBalance = 0 then iTierBalance := MaxOT1;
      2: if iTierBalance = 0 then iTierBalance := MaxOT2;
      3: if iTierBalance = 0 then iTierBalance := MaxOT3;
      else
        begin
          AddAdHocRest;
          Exit;
        end;
      end;
      L := iDuration;
      if L > iTierBalance then
        L := iTierBalance;
      iDuration := iDuration - L;
      iTierBalance := iTierBalance - L;
      iMaxOTBalance := iMaxOTBalance - L;
      AddOT(L, Codes[iTier - 1]);
      if (iTierBalance <= 0) and (iTier < Codes.Count) then
        iTier := iTier + 1
      else if (iMaxOTBalance <= 0) or (L = 0) then
        iTier := -1;
    end;
  end;
end;

begin
  Codes := TStringList.Create;
  OTDS.First;
  if OTDS.FindField('OT1').AsString <> '' then
    Codes.Add(OTDS.FindField('OT1').AsString);
  if OTDS.FindField('OT2').AsString <> '' then
    Codes.Add(OTDS.FindField('OT2').AsString);
  if OTDS.FindField('OT3').AsString <> '' then
    Codes.Add(OTDS.FindField('OT3').AsString);
  if Codes.Count = 0 then
    Exit;
  iMaxOTBalance := MaxOT1 + MaxOT2 + MaxOT3;
  iTierBalance := 0;
  iTier := 1;
  bAllowAdHoc := AllowAdHoc;
  OTTransDS.First;
  dOTStart := DateOf(OTTransDS.FindField('TransDate').AsDateTime) + TimeOf(OTStart);
  while not OTTransDS.Eof do begin
    dStart := OTTransDS.FindField('StartTime').AsDateTime;
    dTransEnd := OTTransDS.FindField('EndTime').AsDateTime;
    iDuration := OTTransDS.FindField('Duration').AsInteger;
    iBreakTime := OTTransDS.FindField('BreakTime').AsInteger;
    iAllowable := OTTransDS.FindField('Duration').AsInteger;
    sRemark := OTTransDS.FindField('Remark').AsString;
    iProcessed := 0;
    ProcessTrans;
    if (iBreakTime <> 0) and (TransDS.RecordCount > 0) then begin
      TransDS.Last;
      TransDS.Edit;
      TransDS.FindField('BreakTime').AsInteger := iBreakTime;
      TransDS.Post;
    end;
    OTTransDS.Next;
  end;
  Codes.Free;
end.
