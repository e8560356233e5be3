/*
 * Reads and writes single registry values, on the local or a named machine, as a variant of
 * nothing, a long or text. WriteRegValue and ReadRegValue connect to the root, create or open the
 * subkey, and hand the open key to WriteKeyValue or ReadKeyValue, which handle only REG_SZ and
 * REG_DWORD. The key handles close when their holders leave scope. Every call records its status
 * in RegLastResult.
 */
#include "foundation/modRegEdit.h"

#include "foundation/modWin32Api.h"
#include "rt/convert.h"
#include "rt/handles.h"

namespace modRegEdit {
namespace {

// Keys are opened with every right of a key, also to read: a value the user
// may read but not change reads as absent.
constexpr REGSAM kKeyAccess = 0x3F;
// The module's own status for a type it does not handle or a value that cannot be converted.
constexpr long kUnhandled = -1;

// The status of the module's last registry call.
long RegLastResult = 0;

// Text converts only where TextToLong accepts it, so "42" gives 42 and true, while other text
// gives false.
bool ToLong(const RegValue& value, long& number) {
    if (const auto* n = std::get_if<long>(&value)) {
        number = *n;
        return true;
    }
    if (const auto* text = std::get_if<std::string>(&value)) return rt::TextToLong(*text, number);
    number = 0;  // the empty variant counts as 0
    return true;
}

std::string ToText(const RegValue& value) {
    if (const auto* n = std::get_if<long>(&value)) return std::to_string(*n);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return "";
}

// An empty name passes null, which connects to this machine's registry.
LPCSTR MachineOrLocal(const std::string& machineName) {
    return machineName.empty() ? nullptr : machineName.c_str();
}

}  // namespace

long WriteKeyValue(HKEY key, const std::string& valueName, DWORD valueType, const RegValue& value) {
    if (valueType == REG_SZ) {
        const std::string text = ToText(value);
        // The stored size counts the terminating NUL that c_str supplies.
        RegLastResult = RegSetValueExA(key, valueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                       static_cast<DWORD>(text.size() + 1));
    } else if (valueType == REG_DWORD) {
        long number = 0;
        // Text that is no number writes nothing and returns -1.
        if (!ToLong(value, number)) return RegLastResult = kUnhandled;
        // A negative long keeps its bits: -5 is stored as FFFFFFFB.
        const DWORD data = static_cast<DWORD>(number);
        RegLastResult =
            RegSetValueExA(key, valueName.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
    } else {
        RegLastResult = kUnhandled;
    }
    return RegLastResult;
}

long ReadKeyValue(HKEY key, const std::string& valueName, RegValue& value) {
    DWORD type = 0;
    DWORD size = 0;
    // A first query with no buffer only learns the type and the byte size.
    RegLastResult = RegQueryValueExA(key, valueName.c_str(), nullptr, &type, nullptr, &size);
    if (RegLastResult != ERROR_SUCCESS) return RegLastResult;
    if (type == REG_SZ) {
        // No bytes at all, not even the NUL, is no text to read.
        if (size == 0) return RegLastResult = kUnhandled;
        std::string buffer(size, '\0');
        RegLastResult = RegQueryValueExA(key, valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                                         &size);
        // Cut at the first NUL: a text stored without one keeps its last character.
        if (RegLastResult == ERROR_SUCCESS)
            value = modWin32Api::TrimAtNull(buffer.substr(0, size));
        else
            value = std::monostate{};
    } else if (type == REG_DWORD) {
        DWORD data = 0;
        size = sizeof data;
        RegLastResult = RegQueryValueExA(key, valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&data), &size);
        // The double word comes back as a long, so FFFFFFEF reads as -17; for an unhandled type
        // the caller's value is left as it was.
        if (RegLastResult == ERROR_SUCCESS) value = static_cast<long>(data);
    } else {
        RegLastResult = kUnhandled;
    }
    return RegLastResult;
}

long WriteRegValue(HKEY rootKey, const std::string& subKey, const std::string& valueName, RegValue& value,
                   bool asString, const std::string& machineName) {
    DWORD type = REG_SZ;
    long number = 0;
    // Unless text is asked for, anything ToLong accepts is stored as a double word, and the
    // caller's value becomes that long: "42" turns into 42, and an empty value becomes 0.
    if (!asString && ToLong(value, number)) {
        value = number;
        type = REG_DWORD;
    }
    rt::RegistryKey root;
    RegLastResult = RegConnectRegistryA(MachineOrLocal(machineName), rootKey, root.out());
    // A failure to connect or to create the key returns -1, with the platform's status left in
    // RegLastResult.
    if (RegLastResult != ERROR_SUCCESS) return -1;
    rt::RegistryKey key;
    RegLastResult =
        RegCreateKeyExA(root.get(), subKey.c_str(), 0, nullptr, 0, kKeyAccess, nullptr, key.out(), nullptr);
    if (RegLastResult != ERROR_SUCCESS) return -1;
    return WriteKeyValue(key.get(), valueName, type, value);
}

RegValue ReadRegValue(HKEY rootKey, const std::string& subKey, const std::string& valueName,
                      const RegValue& defaultValue, const std::string& machineName) {
    rt::RegistryKey root;
    RegLastResult = RegConnectRegistryA(MachineOrLocal(machineName), rootKey, root.out());
    if (RegLastResult != ERROR_SUCCESS) return defaultValue;
    rt::RegistryKey key;
    RegLastResult = RegOpenKeyExA(root.get(), subKey.c_str(), 0, kKeyAccess, key.out());
    if (RegLastResult != ERROR_SUCCESS) return defaultValue;
    RegValue value;
    // Any failure in reading, including an unhandled type, yields the default.
    return ReadKeyValue(key.get(), valueName, value) == ERROR_SUCCESS ? value : defaultValue;
}

}  // namespace modRegEdit
