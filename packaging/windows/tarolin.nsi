; The Windows installer of Tarolin (German). Built by scripts/windows.sh:
;   makensis -DVERSION=<version> -DQUELLE=<folder of the program> -DAUSGABE=<setup.exe>
;            -DLISTE=<uninstall list> tarolin.nsi
; The uninstall list (made from QUELLE by the script) deletes exactly the installed files and
; folders, so that a folder chosen by the user keeps whatever else is in it.
; Installs the program folder, a Start-menu entry and the .dam file type (icon, double click
; opens the model), and an uninstaller that removes all of it.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"

!define PROGRAMM "Tarolin"
!define DATEITYP "Tarolin.Modell"
!define DEINSTALLATION "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarolin"

Name "${PROGRAMM} ${VERSION}"
OutFile "${AUSGABE}"
InstallDir "$PROGRAMFILES64\${PROGRAMM}"
InstallDirRegKey HKLM "Software\${PROGRAMM}" "Ordner"
RequestExecutionLevel admin
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1031 "ProductName" "${PROGRAMM}"
VIAddVersionKey /LANG=1031 "FileDescription" "Tarolin ${VERSION} einrichten"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "Tarolin"

!define MUI_ICON "tarolin.ico"
!define MUI_UNICON "tarolin.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\tarolin.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\LIESMICH.txt"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

Function .onInit
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetShellVarContext all
FunctionEnd

Section "Tarolin" AbschnittProgramm
  SectionIn RO
  SetOutPath "$INSTDIR"
  File /r "${QUELLE}/*.*"
  WriteUninstaller "$INSTDIR\Deinstallieren.exe"
  WriteRegStr HKLM "Software\${PROGRAMM}" "Ordner" "$INSTDIR"

  CreateDirectory "$SMPROGRAMS\${PROGRAMM}"
  CreateShortcut "$SMPROGRAMS\${PROGRAMM}\Tarolin.lnk" "$INSTDIR\tarolin.exe" "" "$INSTDIR\tarolin.exe" 0
  CreateShortcut "$SMPROGRAMS\${PROGRAMM}\Tarolin deinstallieren.lnk" "$INSTDIR\Deinstallieren.exe"
  CreateShortcut "$SMPROGRAMS\${PROGRAMM}\Lies mich.lnk" "$INSTDIR\LIESMICH.txt"

  ; The model files: their icon is the program's, a double click opens them in Tarolin.
  WriteRegStr HKLM "Software\Classes\.dam" "" "${DATEITYP}"
  WriteRegStr HKLM "Software\Classes\${DATEITYP}" "" "Tarolin-Modell"
  WriteRegStr HKLM "Software\Classes\${DATEITYP}\DefaultIcon" "" "$INSTDIR\tarolin.exe,0"
  WriteRegStr HKLM "Software\Classes\${DATEITYP}\shell\open\command" "" '"$INSTDIR\tarolin.exe" "%1"'
  ; Tell Explorer that file types changed (SHCNE_ASSOCCHANGED).
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr HKLM "${DEINSTALLATION}" "DisplayName" "Tarolin ${VERSION}"
  WriteRegStr HKLM "${DEINSTALLATION}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${DEINSTALLATION}" "DisplayIcon" "$INSTDIR\tarolin.exe,0"
  WriteRegStr HKLM "${DEINSTALLATION}" "Publisher" "Tarolin"
  WriteRegStr HKLM "${DEINSTALLATION}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${DEINSTALLATION}" "UninstallString" '"$INSTDIR\Deinstallieren.exe"'
  WriteRegStr HKLM "${DEINSTALLATION}" "QuietUninstallString" '"$INSTDIR\Deinstallieren.exe" /S'
  WriteRegDWORD HKLM "${DEINSTALLATION}" "NoModify" 1
  WriteRegDWORD HKLM "${DEINSTALLATION}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  RMDir /r "$SMPROGRAMS\${PROGRAMM}"
  ; The file type only while it is still ours.
  ReadRegStr $0 HKLM "Software\Classes\.dam" ""
  StrCmp $0 "${DATEITYP}" 0 +2
    DeleteRegKey HKLM "Software\Classes\.dam"
  DeleteRegKey HKLM "Software\Classes\${DATEITYP}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  DeleteRegKey HKLM "${DEINSTALLATION}"
  DeleteRegKey HKLM "Software\${PROGRAMM}"
  !include "${LISTE}"
  Delete "$INSTDIR\Deinstallieren.exe"
  RMDir "$INSTDIR"
SectionEnd
