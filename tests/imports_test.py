"""The built module loads on Windows 2000 SP4: it imports nothing that the list of checked imports lacks.

Windows refuses to load a DLL that imports a function its system libraries do not export, and Wine exports every newer
function whichever Windows it reports, so this reading of the import table is the only proof. Usage:
imports_test.py KLBackup.dll
"""

import pathlib
import struct
import sys
import unittest

ALLOWED = pathlib.Path(__file__).with_name("windows_2000_imports.txt")
IMPORT, DELAY_IMPORT, THREAD_STORAGE = 1, 13, 9
ORDINAL_FLAG = 0x80000000


class Image:
    """A 32-bit PE image, read as a file."""

    def __init__(self, path):
        self.bytes = pathlib.Path(path).read_bytes()
        header = self.u32(0x3C)
        if self.bytes[header:header + 4] != b"PE\0\0" or self.u16(header + 24) != 0x10B:
            raise ValueError(f"{path} is not a 32-bit PE image")
        sections, optional_size = self.u16(header + 6), self.u16(header + 20)
        optional = header + 24
        self.image_base = self.u32(optional + 28)
        directories = optional + 96
        self.directories = [struct.unpack_from("<II", self.bytes, directories + 8 * i) for i in range(16)]
        table = optional + optional_size
        self.sections = [struct.unpack_from("<IIII", self.bytes, table + 40 * i + 8) for i in range(sections)]

    def u16(self, offset):
        return struct.unpack_from("<H", self.bytes, offset)[0]

    def u32(self, offset):
        return struct.unpack_from("<I", self.bytes, offset)[0]

    def offset(self, rva):
        for virtual_size, address, raw_size, raw in self.sections:
            if address <= rva < address + max(virtual_size, raw_size):
                return raw + rva - address
        raise ValueError(f"address {rva:#x} lies in no section")

    def text(self, rva):
        start = self.offset(rva)
        return self.bytes[start:self.bytes.index(b"\0", start)].decode("ascii")

    def imports(self):
        """DLL!function for each import by name, DLL!#ordinal for each by number."""
        found = []
        descriptor = self.offset(self.directories[IMPORT][0])
        while True:
            names, _, _, dll, addresses = struct.unpack_from("<5I", self.bytes, descriptor)
            if dll == 0:
                return found
            thunk = self.offset(names or addresses)
            while (entry := self.u32(thunk)) != 0:
                name = f"#{entry & 0xFFFF}" if entry & ORDINAL_FLAG else self.text(entry + 2)
                found.append(f"{self.text(dll)}!{name}")
                thunk += 4
            descriptor += 20

    def thread_storage_template(self):
        """The bytes that Windows would copy for each thread. It does so for a DLL loaded at run time only from
        Vista on."""
        address, size = self.directories[THREAD_STORAGE]
        if size == 0:
            return b""
        start, end = struct.unpack_from("<II", self.bytes, self.offset(address))
        return self.bytes[self.offset(start - self.image_base):self.offset(end - self.image_base)]


def allowed_imports():
    """The list without its comments; DLL names are compared without regard to case, as Windows does."""
    entries = set()
    for line in ALLOWED.read_text().splitlines():
        entry = line.split("#", 1)[0].strip()
        if entry:
            dll, function = entry.split("!")
            entries.add(f"{dll.lower()}!{function}")
    return entries


def normalised(entry):
    dll, function = entry.split("!")
    return f"{dll.lower()}!{function}"


class Imports(unittest.TestCase):
    image = None

    def test_every_import_was_checked_against_windows_2000(self):
        imports = {normalised(entry) for entry in self.image.imports()}
        # The reading itself: the remote-server client library is always imported.
        self.assertIn("kllqdserver.dll!KelLQSvr_Initial", imports)
        self.assertIn("kernel32.dll!CloseHandle", imports)
        self.assertEqual(sorted(imports - allowed_imports()), [],
                         f"imports that {ALLOWED.name} lacks; add one only once its oldest system is checked")

    def test_nothing_is_imported_late(self):
        self.assertEqual(self.image.directories[DELAY_IMPORT][1], 0, "delay-loaded imports escape this check")

    def test_no_thread_local_data_is_in_the_image(self):
        # The start-up code's two markers take four bytes; a variable of static thread storage would lie between.
        template = self.image.thread_storage_template()
        self.assertLessEqual(len(template), 4, "static thread-local storage does not work before Vista")


if __name__ == "__main__":
    Imports.image = Image(sys.argv.pop(1))
    unittest.main()
