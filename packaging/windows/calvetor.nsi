; The Windows installer: for the current user, with no administrator
; rights, under the user's own programs folder. makensis gets from the
; build: VERSION (1.0), VERSION4 (1.0.0.0), BIN_DIR (the two programs),
; ARTWORK (the icon and the pictures of the pages) and OUT_FILE.
;
; Silent use, for offices that deploy it by script:
;   Calvetor-<versão>-setup.exe /S [/ATALHO] [/PATH] [/D=pasta]
;   Desinstalar.exe /S [/CONFIGURACOES]
; /ATALHO adds the desktop shortcut; /PATH adds the install folder to the
; user's PATH, which an upgrade then keeps; /CONFIGURACOES also removes the
; user's settings, which are kept otherwise.

Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include Sections.nsh
!include WinMessages.nsh

!define PRODUCT "Calvetor"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Calvetor"
!define SETTINGS_KEY "Software\Calvetor"
!define INSTANCE_MUTEX "Local\Calvetor.Calvetor.Instancia"
!define UNINSTALLER "Desinstalar.exe"
; Set in the uninstall registration when the installer put the folder on
; the user's PATH: an entry the user had put there is theirs to keep.
!define PATH_ADDED "AddedToPath"

Name "${PRODUCT} ${VERSION}"
BrandingText "${PRODUCT} ${VERSION}"
OutFile "${OUT_FILE}"
InstallDir "$LOCALAPPDATA\Programs\Calvetor"
; An upgrade goes where the older version is.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION4}"
VIAddVersionKey /LANG=1046 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1046 "CompanyName" "${PRODUCT}"
VIAddVersionKey /LANG=1046 "FileDescription" "Instalação do ${PRODUCT}"
VIAddVersionKey /LANG=1046 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1046 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1046 "LegalCopyright" "© 2026 Calvetor"

!define MUI_ICON "${ARTWORK}/icon.ico"
!define MUI_UNICON "${ARTWORK}/icon.ico"
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_RIGHT
!define MUI_HEADERIMAGE_BITMAP "${ARTWORK}/installer-header.bmp"
!define MUI_HEADERIMAGE_UNBITMAP "${ARTWORK}/installer-header.bmp"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${ARTWORK}/installer-welcome.bmp"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${ARTWORK}/installer-welcome.bmp"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\calvetor.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "PortugueseBR"

; A running program holds its files: they could not be replaced or removed.
!macro RefuseWhileRunning
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${INSTANCE_MUTEX}") p .r0'
  ${If} $0 P<> 0
    System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_OK|MB_ICONEXCLAMATION \
      "O Calvetor está aberto. Feche-o e tente de novo." /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
!macroend

; The user's PATH, HKCU\Environment's Path, split at ";" in $0: $1 the
; entries other than the install folder, in their order, and $5 1 when the
; folder was one of them.
!macro ScanPath
  StrCpy $1 ""
  StrCpy $2 0
  StrCpy $3 ""
  StrCpy $5 0
  StrCpy $6 0
  ${Do}
    StrCpy $4 $0 1 $2
    IntOp $2 $2 + 1
    ${If} $4 == ";"
    ${OrIf} $4 == ""
      ${If} $3 == "$INSTDIR"
      ${OrIf} $3 == "$INSTDIR\"
        StrCpy $5 1
      ${ElseIf} $6 = 1
        StrCpy $1 "$1;$3"
      ${Else}
        StrCpy $1 $3
        StrCpy $6 1
      ${EndIf}
      StrCpy $3 ""
      ${IfThen} $4 == "" ${|} ${ExitDo} ${|}
    ${Else}
      StrCpy $3 "$3$4"
    ${EndIf}
  ${Loop}
!macroend

; Programs started afterwards, from Explorer, read the changed PATH.
!macro AnnouncePath
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
!macroend

!macro RemoveFromPathFunction un
Function ${un}RemoveFromPath
  ClearErrors
  ReadRegStr $0 HKCU "Environment" "Path"
  ${IfThen} ${Errors} ${|} Return ${|}
  !insertmacro ScanPath
  ${If} $5 = 1
    ${If} $1 == ""
      DeleteRegValue HKCU "Environment" "Path"
    ${Else}
      WriteRegExpandStr HKCU "Environment" "Path" $1
    ${EndIf}
    !insertmacro AnnouncePath
  ${EndIf}
  DeleteRegValue HKCU "${UNINSTALL_KEY}" "${PATH_ADDED}"
FunctionEnd
!macroend
!insertmacro RemoveFromPathFunction ""
!insertmacro RemoveFromPathFunction "un."

Section "Calvetor (janela e linha de comando)" SecProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "${BIN_DIR}/calvetor.exe"
  File "${BIN_DIR}/calvetor-cli.exe"
  File "${MANUAL_DIR}/manual.html"
  File "${MANUAL_DIR}/window.png"
  File "${MANUAL_DIR}/report.png"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "$SMPROGRAMS\Calvetor.lnk" "$INSTDIR\calvetor.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\calvetor.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section /o "Atalho na área de trabalho" SecDesktop
  CreateShortcut "$DESKTOP\Calvetor.lnk" "$INSTDIR\calvetor.exe"
SectionEnd

Section /o "Adicionar calvetor-cli ao PATH do usuário" SecPath
  ClearErrors
  ReadRegStr $0 HKCU "Environment" "Path"
  ${If} ${Errors}
    ; Missing, or longer than this installer's strings: only the second
    ; could be cut short by writing it back.
    StrCpy $7 0
    ${Do}
      ClearErrors
      EnumRegValue $8 HKCU "Environment" $7
      ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
      ${IfThen} $8 == "" ${|} ${ExitDo} ${|}
      ${If} $8 == "Path"
        MessageBox MB_OK|MB_ICONEXCLAMATION \
          "O PATH do usuário é longo demais para ser alterado pela instalação. Acrescente a ele a pasta $INSTDIR." /SD IDOK
        Return
      ${EndIf}
      IntOp $7 $7 + 1
    ${Loop}
    StrCpy $0 ""
  ${EndIf}
  !insertmacro ScanPath
  ${IfThen} $5 = 1 ${|} Return ${|}
  ${If} $0 == ""
    StrCpy $0 "$INSTDIR"
  ${Else}
    StrCpy $7 $0 1 -1
    ${If} $7 == ";"
      StrCpy $0 "$0$INSTDIR"
    ${Else}
      StrCpy $0 "$0;$INSTDIR"
    ${EndIf}
  ${EndIf}
  StrLen $7 $0
  ${If} $7 >= ${NSIS_MAX_STRLEN}
    MessageBox MB_OK|MB_ICONEXCLAMATION \
      "O PATH do usuário é longo demais para ser alterado pela instalação. Acrescente a ele a pasta $INSTDIR." /SD IDOK
    Return
  ${EndIf}
  WriteRegExpandStr HKCU "Environment" "Path" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "${PATH_ADDED}" 1
  !insertmacro AnnouncePath
SectionEnd

; An upgrade whose box was unticked takes back the entry an earlier
; installation added.
Section "-UntickedPath"
  ${IfNot} ${SectionIsSelected} ${SecPath}
    ReadRegDWORD $0 HKCU "${UNINSTALL_KEY}" "${PATH_ADDED}"
    ${IfThen} $0 = 1 ${|} Call RemoveFromPath ${|}
  ${EndIf}
SectionEnd

Function .onInit
  !insertmacro RefuseWhileRunning
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/ATALHO" $R1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecDesktop}
  ${EndIf}
  ReadRegDWORD $R1 HKCU "${UNINSTALL_KEY}" "${PATH_ADDED}"
  ClearErrors
  ${GetOptions} $R0 "/PATH" $R2
  ${IfNot} ${Errors}
  ${OrIf} $R1 = 1
    !insertmacro SelectSection ${SecPath}
  ${EndIf}
FunctionEnd

Section "un.Calvetor" UnSecProgram
  SectionIn RO
  Delete "$INSTDIR\calvetor.exe"
  Delete "$INSTDIR\calvetor-cli.exe"
  Delete "$INSTDIR\manual.html"
  Delete "$INSTDIR\window.png"
  Delete "$INSTDIR\report.png"
  Delete "$INSTDIR\${UNINSTALLER}"
  ; Only when empty: files the user put there stay.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Calvetor.lnk"
  Delete "$DESKTOP\Calvetor.lnk"
  ReadRegDWORD $0 HKCU "${UNINSTALL_KEY}" "${PATH_ADDED}"
  ${IfThen} $0 = 1 ${|} Call un.RemoveFromPath ${|}
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

Section /o "un.Configurações do usuário (pasta inicial das caixas de abrir)" UnSecSettings
  DeleteRegKey HKCU "${SETTINGS_KEY}"
SectionEnd

Function un.onInit
  !insertmacro RefuseWhileRunning
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/CONFIGURACOES" $R1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${UnSecSettings}
  ${EndIf}
FunctionEnd
