{ The nogui widget set, taught just enough to create forms from their .lfm
  files without a display: drivers use this unit in place of Interfaces.

  The plain nogui widget set registers no class for any control and reports
  no monitor, so creating a form fails. Here the LCL's base widget set
  classes, which do nothing, stand for the controls a generated form holds,
  and one 96 dpi monitor answers the form's questions about its screen.
  Nothing may be shown: a control that needs a window still fails, and a
  message box (ShowMessage, MessageDlg) writes its message to standard output
  and answers with its default button, or with PromptAnswer (an idButton
  value of LCLType) when a driver sets it. }
unit NoGuiForms;

{$mode objfpc}{$H+}

interface

var
  PromptAnswer: LongInt = -1;

implementation

uses
  Types, LCLType, InterfaceBase, NoGUIInt, NoGUIWSFactory, WSLCLClasses, WSControls, WSForms,
  WSStdCtrls, Controls, Forms, StdCtrls;

type
  TFormsWidgetSet = class(TNoGUIWidgetSet)
  public
    function EnumDisplayMonitors(hdc: HDC; lprcClip: PRect; lpfnEnum: MonitorEnumProc;
      dwData: LPARAM): LongBool; override;
    function GetMonitorInfo(hMonitor: HMONITOR; lpmi: PMonitorInfo): Boolean; override;
    function GetDpiForMonitor(hmonitor: HMONITOR; dpiType: TMonitorDpiType; out dpiX: UINT;
      out dpiY: UINT): HRESULT; override;
    function MonitorFromPoint(ptScreenCoords: TPoint; dwFlags: DWord): HMONITOR; override;
    function MonitorFromRect(lprcScreenCoords: PRect; dwFlags: DWord): HMONITOR; override;
    function MonitorFromWindow(hWnd: HWND; dwFlags: DWord): HMONITOR; override;
    function PromptUser(const DialogCaption: string; const DialogMessage: string; DialogType: LongInt;
      Buttons: PLongInt; ButtonCount, DefaultIndex, EscapeResult: LongInt): LongInt; override;
  end;

const
  TheMonitor = 1;
  TheScreen: TRect = (Left: 0; Top: 0; Right: 1024; Bottom: 768);

function TFormsWidgetSet.EnumDisplayMonitors(hdc: HDC; lprcClip: PRect; lpfnEnum: MonitorEnumProc;
  dwData: LPARAM): LongBool;
var
  Bounds: TRect;
begin
  Bounds := TheScreen;
  Result := lpfnEnum(TheMonitor, 0, @Bounds, dwData);
end;

function TFormsWidgetSet.GetMonitorInfo(hMonitor: HMONITOR; lpmi: PMonitorInfo): Boolean;
begin
  lpmi^.rcMonitor := TheScreen;
  lpmi^.rcWork := TheScreen;
  lpmi^.dwFlags := MONITORINFOF_PRIMARY;
  Result := True;
end;

function TFormsWidgetSet.GetDpiForMonitor(hmonitor: HMONITOR; dpiType: TMonitorDpiType; out dpiX: UINT;
  out dpiY: UINT): HRESULT;
begin
  dpiX := 96;
  dpiY := 96;
  Result := S_OK;
end;

function TFormsWidgetSet.MonitorFromPoint(ptScreenCoords: TPoint; dwFlags: DWord): HMONITOR;
begin
  Result := TheMonitor;
end;

function TFormsWidgetSet.MonitorFromRect(lprcScreenCoords: PRect; dwFlags: DWord): HMONITOR;
begin
  Result := TheMonitor;
end;

function TFormsWidgetSet.MonitorFromWindow(hWnd: HWND; dwFlags: DWord): HMONITOR;
begin
  Result := TheMonitor;
end;

function TFormsWidgetSet.PromptUser(const DialogCaption: string; const DialogMessage: string;
  DialogType: LongInt; Buttons: PLongInt; ButtonCount, DefaultIndex, EscapeResult: LongInt): LongInt;
begin
  WriteLn(DialogMessage);
  if PromptAnswer >= 0 then
    Result := PromptAnswer
  else if (DefaultIndex >= 0) and (DefaultIndex < ButtonCount) then
    Result := Buttons[DefaultIndex]
  else
    Result := EscapeResult;
end;

initialization
  // A class registered here also stands for the classes derived from it.
  RegisterWSComponent(TControl, TWSControl);
  RegisterWSComponent(TWinControl, TWSWinControl);
  RegisterWSComponent(TGraphicControl, TWSGraphicControl);
  RegisterWSComponent(TCustomControl, TWSCustomControl);
  RegisterWSComponent(TScrollingWinControl, TWSScrollingWinControl);
  RegisterWSComponent(TCustomForm, TWSCustomForm);
  RegisterWSComponent(TCustomEdit, TWSCustomEdit);
  RegisterWSComponent(TButtonControl, TWSButtonControl);
  RegisterWSComponent(TCustomButton, TWSButton);
  CreateWidgetset(TFormsWidgetSet);

finalization
  FreeWidgetSet;
end.
