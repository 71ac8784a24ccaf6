#pragma once

namespace calvetor {

// The title of every message box and of the progress box.
inline constexpr const wchar_t* kProgramTitle = L"Calvetor";
inline constexpr const wchar_t* kCancelCaption = L"Cancelar";

// The window classes, by which tests and a second start find the windows.
inline constexpr const wchar_t* kMainWindowClass = L"CalvetorFrmPrincipal";
inline constexpr const wchar_t* kProgressBoxClass = L"CalvetorProgresso";

// Held by the running instance; named per logon session.
inline constexpr const wchar_t* kInstanceMutexName =
    L"Local\\Calvetor.Calvetor.Instancia";

}  // namespace calvetor
