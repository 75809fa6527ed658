<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Korvo</name>
    <message>
        <location filename="../app/failures.cpp" line="+21"/>
        <source>Profile %2 of %1 could not be read from the board.
Check that the board is connected and in configuration mode, then choose the profile again. If it still cannot be read, unplug the board and plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">No se pudo leer de la placa el perfil %2 de %1.
Compruebe que la placa está conectada y en modo de configuración, y vuelva a elegir el perfil. Si aún no se puede leer, desconecte la placa y vuelva a conectarla.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Profile %2 of %1 could not be read from the board, so the change was not saved; your edits are kept.
Check the connection, then save again. If it still cannot be read, unplug the board and plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">No se pudo leer de la placa el perfil %2 de %1, así que el cambio no se guardó; sus ediciones se conservan.
Compruebe la conexión y vuelva a guardar. Si aún no se puede leer, desconecte la placa y vuelva a conectarla.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Profile %2 of %1 could not be read from the board, so the new name was not saved.
Check the connection, then choose the profile and rename it again. If it still cannot be read, unplug the board and plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">No se pudo leer de la placa el perfil %2 de %1, así que el nombre nuevo no se guardó.
Compruebe la conexión, elija el perfil y vuelva a cambiarle el nombre. Si aún no se puede leer, desconecte la placa y vuelva a conectarla.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Profile %2 of %1 could not be read from the board, so the file was not written to it.
Check the connection, then choose the profile and import the file again. If it still cannot be read, unplug the board and plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">No se pudo leer de la placa el perfil %2 de %1, así que el archivo no se escribió en él.
Compruebe la conexión, elija el perfil y vuelva a importar el archivo. Si aún no se puede leer, desconecte la placa y vuelva a conectarla.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The board did not take the change.
Check the connection, then save again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">La placa no aceptó el cambio.
Compruebe la conexión y vuelva a guardar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board did not take the copy to profile %2 of %1.
Check the connection, then copy again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">La placa no aceptó la copia al perfil %2 de %1.
Compruebe la conexión y vuelva a copiar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board did not take the library profile on profile %2 of %1.
Check the connection, then load it again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">La placa no aceptó el perfil de la biblioteca en el perfil %2 de %1.
Compruebe la conexión y vuelva a cargarlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board did not take the new name.
Check the connection, then choose the profile and rename it again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">La placa no aceptó el nombre nuevo.
Compruebe la conexión, elija el perfil y vuelva a cambiarle el nombre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board did not take the imported profile.
Check the connection, then choose the profile and import the file again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">La placa no aceptó el perfil importado.
Compruebe la conexión, elija el perfil y vuelva a importar el archivo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The board did not switch to profile %2 of %1.
Check the connection, then choose the profile again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">La placa no cambió al perfil %2 de %1.
Compruebe la conexión y vuelva a elegir el perfil.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The settings could not be saved to %1: %2.
Your choice stays in effect until the tool is closed.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">No se pudo guardar la configuración en %1: %2.
Su elección sigue vigente hasta que se cierre la herramienta.</translation>
    </message>
    <message>
        <location filename="../app/qt_dialogs.cpp" line="+23"/>
        <source>BIN (*.bin)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">BIN (*.bin)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Board backup (*.json)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Copia de seguridad de la placa (*.json)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profiles (*.bin *.json)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Perfiles (*.bin *.json)</translation>
    </message>
    <message>
        <location filename="../ui/board_files.cpp" line="+37"/>
        <source>Back up the whole board…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Copia de seguridad de toda la placa…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore the whole board…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Restaurar toda la placa…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy without turbo…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Copiar sin turbo…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile library…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Biblioteca de perfiles…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Acerca de</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup could not be saved to this file: %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">No se pudo guardar la copia de seguridad en este archivo: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/library_dialog.cpp" line="+86"/>
        <source>The file could not be opened: %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">No se pudo abrir el archivo: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This backup cannot be used: %1.
Nothing was written to the board.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Esta copia de seguridad no se puede usar: %1.
No se escribió nada en la placa.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The board already holds this backup.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">La placa ya contiene esta copia de seguridad.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup differs from the board in %1 profile(s):
%2
Write them to the board?</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">La copia de seguridad difiere de la placa en estos perfiles (%1):
%2
¿Escribirlos en la placa?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The board did not take the restore.
Written: %1
Not written: %2
Check the connection, then restore again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">La placa no aceptó la restauración.
Escritos: %1
No escritos: %2
Compruebe la conexión y vuelva a restaurar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../ui/library_dialog.cpp" line="-39"/>
        <source>none</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ninguno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korvo Arcade Configuration Tool %1

Settings file: %2
%3</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Herramienta de configuración Korvo Arcade %1

Archivo de configuración: %2
%3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Board: %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Placa: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No board is held. When the board cannot be opened, see &quot;Permissions&quot; in the README.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">No hay ninguna placa abierta. Si la placa no se puede abrir, consulte &quot;Permissions&quot; en el README.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 profile %2</source>
        <extracomment>A profile as the user knows it, &quot;Xbox 360 profile 2&quot;: %1 the console, %2 the profile number.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 perfil %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, </source>
        <extracomment>Between the profiles of a list, &quot;Xbox 360 profile 1, Xbox One profile 2&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">, </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy %1 with turbo off on every key, for tournaments. Copy it to:</source>
        <extracomment>The list of a copy without turbo: %1 the profile shown, which is copied.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Copiar %1 con el turbo desactivado en todos los botones, para torneos. Copiar en:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy %1 to %2 with turbo off on every key?
This replaces the profile there, &quot;%3&quot;.</source>
        <extracomment>%1 the profile copied, %2 the profile written, %3 that profile&apos;s name, which the copy replaces.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">¿Copiar %1 en %2 con el turbo desactivado en todos los botones?
Sustituye al perfil que hay allí, &quot;%3&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied %1 to %2 with turbo off</source>
        <extracomment>A note after a copy without turbo: %1 the profile copied, %2 the profile written.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 copiado en %2 con el turbo desactivado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2</source>
        <extracomment>A profile with its name, in lists: &quot;Xbox 360 profile 2: Tekken&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The restore was cut short when the board was unplugged.
Written: %1
Not written: %2
Restore again to write the rest.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">La restauración se interrumpió al desconectar la placa.
Escritos: %1
No escritos: %2
Vuelva a restaurar para escribir el resto.</translation>
    </message>
    <message>
        <location filename="../ui/console_select_screen.cpp" line="+67"/>
        <source>Choose the type of console and panel layout</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Elija la consola y la disposición del panel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a game console</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Elija una consola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select the type of direction control</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Elija el control de dirección</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Xbox Original</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Xbox Original</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xbox 360</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Xbox 360</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xbox One
Series X|S</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Xbox One
Series X|S</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stick</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Palanca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Botones</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/layout_screen.cpp" line="+116"/>
        <location filename="../ui/name_dialog.cpp" line="+40"/>
        <source>Confirm</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Aceptar</translation>
    </message>
    <message>
        <location filename="../ui/editing_kit.cpp" line="+16"/>
        <source>no function</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ninguna función</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key %1: sends %2, turbo %3</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Botón %1: envía %2, turbo %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">activado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>off</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">desactivado</translation>
    </message>
    <message>
        <location filename="../ui/name_dialog.cpp" line="-16"/>
        <source>Edit config name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Editar nombre</translation>
    </message>
    <message>
        <location filename="../ui/library_dialog.cpp" line="-9"/>
        <source>Profile library</source>
        <extracomment>The dialog&apos;s title, and the board menu&apos;s entry that opens it.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Biblioteca de perfiles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Current profile: %1</source>
        <extracomment>%1 the profile shown on the main screen, &quot;Xbox 360 profile 2: Tekken&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Perfil actual: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kept in %1</source>
        <extracomment>%1 the library&apos;s folder.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Guardada en %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profiles in the library</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Perfiles de la biblioteca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turbo keys</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Botones con turbo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Guardado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot be used: %1</source>
        <extracomment>A library file that cannot be used: %1 why, one sentence naming the file.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">No se puede usar: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No profiles yet. &quot;Save the current profile as…&quot; keeps the profile shown on the main screen.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Aún no hay perfiles. &quot;Guardar el perfil actual como…&quot; guarda el perfil que muestra la pantalla principal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only the first %1 files were read; the folder holds more.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Solo se leyeron los primeros %1 archivos; la carpeta contiene más.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile library has no folder: neither XDG_DATA_HOME nor HOME is set.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">La biblioteca de perfiles no tiene carpeta: no están definidos ni XDG_DATA_HOME ni HOME.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile library %1 could not be written: %2.</source>
        <extracomment>%1 the folder, %2 the system&apos;s reason.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">No se pudo escribir en la biblioteca de perfiles %1: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save %1 into the library as:</source>
        <extracomment>%1 the profile shown, &quot;Xbox 360 profile 2: Tekken&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Guardar %1 en la biblioteca como:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New name for &quot;%1&quot;:</source>
        <extracomment>%1 the library profile&apos;s name.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Nuevo nombre para &quot;%1&quot;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This name cannot be used: %1.</source>
        <extracomment>%1 why, &quot;the name is empty&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Este nombre no se puede usar: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/name_dialog.cpp" line="+4"/>
        <source>A profile name on the board cannot hold these characters: %1
Change the name, then confirm again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Un nombre de perfil de la placa no puede contener estos caracteres: %1
Cambie el nombre y vuelva a confirmar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The name takes %1 bytes on the board, more than the %2 a board name holds.</source>
        <extracomment>%1 the name&apos;s length in bytes, %2 the most a board name holds.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">El nombre ocupa %1 bytes en la placa, más de los %2 que admite un nombre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The library already has a profile named &quot;%1&quot;.
Replace it with %2?</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">La biblioteca ya tiene un perfil llamado &quot;%1&quot;.
¿Reemplazarlo por %2?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The library already has a profile named &quot;%1&quot;.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">La biblioteca ya tiene un perfil llamado &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile was saved as &quot;%1&quot;, but its old file %2 could not be removed: %3.</source>
        <extracomment>%1 the new name, %2 the old file, %3 the system&apos;s reason.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">El perfil se guardó como &quot;%1&quot;, pero no se pudo eliminar su archivo anterior %2: %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load &quot;%1&quot; from the library into %2?
This replaces the profile there, &quot;%3&quot;. When the library does not have that profile, it is saved into the library first.</source>
        <extracomment>%1 the library profile, %2 the profile it goes to (&quot;Xbox 360 profile 2&quot;), %3 the name of the one it replaces.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">¿Cargar &quot;%1&quot; de la biblioteca en %2?
Esto reemplaza el perfil que hay allí, &quot;%3&quot;. Si la biblioteca no tiene ese perfil, primero se guarda en ella.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove &quot;%1&quot; from the library?
Its file is deleted; the board keeps what it holds.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">¿Quitar &quot;%1&quot; de la biblioteca?
Se borra su archivo; la placa conserva lo que tiene.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be removed: %2.</source>
        <extracomment>%1 the file, %2 the system&apos;s reason.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">No se pudo eliminar %1: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 was not imported: %2.</source>
        <extracomment>%1 the file, %2 why, &quot;it is not a whole profile file&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">No se importó %1: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Added to the library:
%1</source>
        <extracomment>%1 the names added, one a line.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Añadido a la biblioteca:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In the library already:
%1</source>
        <extracomment>%1 the names the library had already, one a line.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Ya en la biblioteca:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The profile could not be saved to this file: %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">No se pudo guardar el perfil en este archivo: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exported &quot;%1&quot; to %2.</source>
        <extracomment>%1 the library profile, %2 the file.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Se exportó &quot;%1&quot; a %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loaded &quot;%1&quot; into %2.</source>
        <extracomment>Notes on the main screen after a load. %1 the library profile, %2 the profile written, &quot;Xbox 360 profile 2&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Se cargó &quot;%1&quot; en %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What %1 held is kept in the library as &quot;%2&quot;.</source>
        <extracomment>%1 the profile written, %2 the name its own profile was saved into the library under.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Lo que tenía %1 se guardó en la biblioteca como &quot;%2&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 already holds &quot;%2&quot;; nothing was written.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 ya tiene &quot;%2&quot;; no se escribió nada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds a profile the library does not have, and it could not be saved into the library %2 (%3), so nothing was written to the board.</source>
        <extracomment>%1 the profile, %2 the library&apos;s folder, %3 why.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 tiene un perfil que la biblioteca no tiene y no se pudo guardar en la biblioteca %2 (%3), así que no se escribió nada en la placa.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save the current profile as…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Guardar el perfil actual como…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load into the current profile…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Cargar en el perfil actual…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Cambiar nombre…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Quitar…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Importar…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Exportar…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Cerrar</translation>
    </message>
    <message>
        <location filename="../ui/interlude_screen.cpp" line="+25"/>
        <source>Device connection instructions

    Please follow the steps below to enter the function setting mode:

	Step 1. Hold the button VIEW.
	Step 2. Connect your Arcade stick to the PC.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Instrucciones de conexión

    Siga estos pasos para entrar en el modo de configuración:

	Paso 1. Mantenga pulsado el botón VIEW.
	Paso 2. Conecte su stick arcade al PC.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Loading   ......</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Cargando  ......</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving    ......</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Guardando ......</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saving    %1 / %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Guardando %1 / %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No permission to open the board at %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">No hay permiso para abrir la placa en %1.</translation>
    </message>
    <message>
        <location filename="../app/failures.cpp" line="+5"/>
        <source>The board&apos;s device node %1 has gone (%2).
The board was unplugged or reset: plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">El nodo de dispositivo %1 de la placa ha desaparecido (%2).
La placa se desconectó o se reinició: vuelva a conectarla.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board at %1 could not be opened:
%2.
Unplug the board and plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">No se pudo abrir la placa en %1:
%2.
Desconecte la placa y vuelva a conectarla.</translation>
    </message>
    <message>
        <location filename="../ui/interlude_screen.cpp" line="+1"/>
        <source>The udev rule %1 is installed; apply it with</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">La regla udev %1 está instalada; aplíquela con</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The udev rule %1 is not installed.
Install the korvo-arcade package (or copy the rule file
to /etc/udev/rules.d), then run</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">La regla udev %1 no está instalada.
Instale el paquete korvo-arcade (o copie el archivo de la regla
en /etc/udev/rules.d) y ejecute</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>or unplug and replug the board.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">o desconecte y vuelva a conectar la placa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board is in use by %1.

The tool reads the board as soon as that program ends.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">La placa está en uso por %1.

La herramienta leerá la placa en cuanto termine ese programa.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>another program</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">otro programa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board at %1 cannot be locked (%2),
so the tool does not use it. It tries again shortly.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">No se puede bloquear la placa en %1 (%2),
así que la herramienta no la usa. Lo volverá a intentar en breve.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loading   %1 / %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Cargando  %1 / %2</translation>
    </message>
    <message>
        <location filename="../ui/console_select_screen.cpp" line="-21"/>
        <location line="+2"/>
        <location filename="../ui/layout_screen.cpp" line="-19"/>
        <location line="+16"/>
        <location filename="../ui/remap_screen.cpp" line="+68"/>
        <location line="+6"/>
        <location filename="../ui/turbo_screen.cpp" line="+82"/>
        <location line="+11"/>
        <source>Home</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Inicio</translation>
    </message>
    <message>
        <location filename="../ui/layout_screen.cpp" line="-15"/>
        <location line="+16"/>
        <location filename="../ui/remap_screen.cpp" line="-5"/>
        <location line="+6"/>
        <source>All Default</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Por defecto</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>1. Press and hold the button to move and adjust the layout.
2. Overlapping buttons can swap layout positions.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">1. Mantenga pulsado un botón para moverlo.
2. Al superponer dos botones, se intercambian.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Swappable</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Intercambiar</translation>
    </message>
    <message>
        <location filename="../ui/main_screen.cpp" line="+124"/>
        <source>1. Arcade operation test, adjust button layout.
2. Select the configuration and modify the name.
3. Perform function setting operations.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">1. Prueba del stick y disposición de los botones.
2. Elija un perfil y cambie su nombre.
3. Configure las funciones de los botones.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+11"/>
        <source>Remap</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Mapear</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+12"/>
        <source>Turbo</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Turbo</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+13"/>
        <source>Export</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Exportar</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+14"/>
        <source>Import</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Importar</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+14"/>
        <source>Layout</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Disposición</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Choose
Console</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Elegir
consola</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Change the function each key sends</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Cambia la función que envía cada botón</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn turbo on or off per key and choose its speed</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Activa o desactiva el turbo de cada botón y elige su velocidad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the current profile to a file</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Guarda el perfil actual en un archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load a profile from a file</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Carga un perfil desde un archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrange the key pictures</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Coloca las imágenes de los botones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Console</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Elegir consola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the console and the direction control</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Elige la consola y el control de dirección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit profile name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Editar el nombre del perfil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the profile name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Edita el nombre del perfil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Board menu</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Menú de la placa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back up or restore the whole board, and About</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Copia de seguridad o restauración de toda la placa, y Acerca de</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not read</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Sin leer</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Turbo on: not allowed in tournaments</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Turbo activado: no se permite en torneos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turbo is on for a key of this profile. Tournaments ban turbo (rapid fire): switch it off on the turbo screen, or use &quot;Copy without turbo…&quot; in the board menu, before you play in one.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Un botón de este perfil tiene el turbo activado. Los torneos prohíben el turbo (disparo rápido): desactívelo en la pantalla de turbo o use &quot;Copiar sin turbo…&quot; en el menú de la placa antes de jugar en uno.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, %2</source>
        <extracomment>A profile&apos;s accessible name with its turbo mark: &quot;Profile 1: Street, Turbo on: not allowed in tournaments&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1, %2</translation>
    </message>
    <message>
        <location line="+258"/>
        <source>Profile %1: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Perfil %1: %2</translation>
    </message>
    <message>
        <location filename="../ui/profile_files.cpp" line="+29"/>
        <source>The profile could not be saved to this file.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">No se pudo guardar el perfil en este archivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file could not be opened.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">No se pudo abrir el archivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This file is too short to be a profile file.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Este archivo es demasiado corto para ser un archivo de perfil.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This is not a Korvo profile file.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Este no es un archivo de perfil de Korvo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile file holds a key function this board does not know.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">El archivo de perfil contiene una función de botón que esta placa no conoce.</translation>
    </message>
    <message>
        <location filename="../ui/remap_screen.cpp" line="-10"/>
        <source>1. Click the function-button you want to change.
2. Click the button-function you want to change.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">1. Haga clic en el botón que quiere cambiar.
2. Haga clic en la función que quiere asignarle.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../ui/turbo_screen.cpp" line="-9"/>
        <source>Save</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Guardar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Function: %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Función: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>default</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">predeterminada</translation>
    </message>
    <message>
        <location filename="../ui/turbo_screen.cpp" line="-5"/>
        <source>1.Click the button to turn on or off the turbo function.
2.Adjust the turbo speed of the buttons.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">1. Haga clic en un botón para activar o quitar el turbo.
2. Ajuste la velocidad del turbo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+11"/>
        <source>All Clean</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Quitar todo</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Note:</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Nota:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn Off</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Inactivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn On</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Activo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed Select</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Velocidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hit/Sec.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">puls./s</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Turbo speed up</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Turbo más rápido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Faster turbo</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Turbo más rápido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turbo speed down</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Turbo más lento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slower turbo</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Turbo más lento</translation>
    </message>
    <message>
        <location filename="../app/game_switch.cpp" line="+29"/>
        <source>%1 while %2 runs</source>
        <extracomment>The profile a game holds while it runs: %1 the slot (&quot;og/2&quot;), %2 the game (&quot;SF6.exe&quot;).</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 con %2 en marcha</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is active for %2, but without &quot;%3&quot; from the profile library: %4</source>
        <extracomment>A game&apos;s profile from the library was not put onto its slot, which is active all the same. %1 the profile (&quot;Xbox Original profile 2&quot;), %2 the game (&quot;SF6.exe&quot;), %3 the library profile, %4 why, a sentence of its own.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 está activo para %2, pero sin &quot;%3&quot; de la biblioteca de perfiles: %4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the library has no profile of that name.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la biblioteca no tiene ningún perfil con ese nombre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the board cannot hold its name in the interface language&apos;s code page.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la placa no puede guardar su nombre en la página de códigos del idioma de la interfaz.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the board did not take it.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la placa no lo aceptó.</translation>
    </message>
    <message>
        <location filename="../ui/turbo_screen.cpp" line="-30"/>
        <source>mixed</source>
        <extracomment>The turbo speed shown when the keys with turbo on run at different speeds.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">mixta</translation>
    </message>
    <message>
        <location filename="../ui/editing_kit.cpp" line="+5"/>
        <source>No function</source>
        <extracomment>The tooltip of a key that sends nothing (its picture is a blank disc).</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Sin función</translation>
    </message>
    <message>
        <location filename="../ui/main_screen.cpp" line="-135"/>
        <source>Backed up %1 profiles to %2</source>
        <extracomment>A note after a backup: %1 the number of profiles (always all of them), %2 the file.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Copia de seguridad de %1 perfiles guardada en %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exported the profile to %1</source>
        <extracomment>A note after an export: %1 the file.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Perfil exportado a %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restored from the backup: %1</source>
        <extracomment>A note after a restore: %1 the profiles written to the board (&quot;Xbox 360 profile 2, Xbox One profile 1&quot;).</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Restaurado desde la copia de seguridad: %1</translation>
    </message>
    <message>
        <location filename="../ui/editing_kit.cpp" line="+6"/>
        <source>Config %1</source>
        <extracomment>The name of a profile the board holds no name for: %1 its number, 1 to 4.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Perfil %1</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Key %1: sends %2, turbo on at %3 hits a second</source>
        <extracomment>A key&apos;s name for a screen reader on the turbo screen, with turbo on: %1 the key, %2 the function it sends, %3 its turbo speed in hits a second.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Botón %1: envía %2, turbo activado a %3 pulsaciones por segundo</translation>
    </message>
    <message>
        <location filename="../ui/name_dialog.cpp" line="+5"/>
        <source>This interface language writes profile names in code page %1, which has no %2.
Change the name, or start the tool in a language that writes them: %3.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Este idioma de la interfaz escribe los nombres de perfil en la página de códigos %1, que no tiene %2.
Cambie el nombre o inicie la herramienta en un idioma que los escriba: %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This interface language writes profile names in code page %1, which has no %2, nor does any other language&apos;s.
Change the name, then confirm again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Este idioma de la interfaz escribe los nombres de perfil en la página de códigos %1, que no tiene %2, ni tampoco la de ningún otro idioma.
Cambie el nombre y vuelva a confirmar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of at most %2 characters</source>
        <extracomment>What a reader hears of the name field&apos;s limit: %1 the characters typed, %2 the most it takes.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 de %2 caracteres como máximo</translation>
    </message>
    <message>
        <location filename="../ui/profile_files.cpp" line="-6"/>
        <source>This file is too large to be a profile file, which is 109 bytes.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Este archivo es demasiado grande para ser un archivo de perfil, que ocupa 109 bytes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is a backup of the whole board, not a profile file.
To write it to the board, choose “%1” in the menu (right click).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Es una copia de seguridad de toda la placa, no un archivo de perfil.
Para escribirla en la placa, elija «%1» en el menú (clic derecho).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Import the profile “%1” from %2?
It replaces %3, “%4”, on the board.</source>
        <extracomment>Before an import: %1 the file&apos;s profile name, %2 the file, %3 the profile it replaces (&quot;Xbox 360 profile 2&quot;), %4 that profile&apos;s name.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">¿Importar el perfil «%1» de %2?
Reemplaza %3, «%4», en la placa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Imported “%1” into %2</source>
        <extracomment>After an import: %1 the profile name written, %2 the profile (&quot;Xbox 360 profile 2&quot;).</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">«%1» importado en %2</translation>
    </message>
</context>
<context>
    <name>korvo-tavrel-cli</name>
    <message>
        <location filename="../cli/game_run.cpp" line="+235"/>
        <source>cannot start %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no se puede iniciar %1: %2.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>cannot run %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no se puede ejecutar %1: %2.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>the switch to %1 waits %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el cambio a %1 espera %2</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>no board; the game runs without %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no hay placa; el juego se ejecuta sin %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the game runs without %1: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el juego se ejecuta sin %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 was not made active again: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 no se volvió a activar: %2</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>&quot;%1&quot; is not a slot (%2); the game runs without a switch.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot; no es una ranura (%2); el juego se ejecuta sin cambiar de perfil.</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>run a game with a slot of its own, then go back to the chosen profile</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ejecuta un juego con su propia ranura y luego vuelve al perfil elegido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the slot active while the command runs</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la ranura activa mientras se ejecuta la orden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the slot made active when the command ends (default: the profile chosen in the window)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la ranura que se activa al terminar la orden (por omisión: el perfil elegido en la ventana)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the command and its arguments, after &quot;--&quot;</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la orden y sus argumentos, después de &quot;--&quot;</translation>
    </message>
    <message>
        <location filename="../cli/run.cpp" line="+22"/>
        <source>korvo-tavrel-cli: back up, restore, show and edit the twelve profiles of a Korvo arcade board (0c12:0bf7), and watch its keys. The configuration window and this program never use the board at the same time.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">korvo-tavrel-cli: copia de seguridad, restauración, consulta y edición de los doce perfiles de una placa arcade Korvo (0c12:0bf7), y observación de sus teclas. La ventana de configuración y este programa nunca usan la placa a la vez.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>the output could not be written%1; the command&apos;s result is lost.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no se pudo escribir la salida%1; el resultado de la orden se ha perdido.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&quot;%1&quot; is not a command. The commands are %2 (see --help).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot; no es una orden. Las órdenes son %2 (vea --help).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a command; did you mean &quot;%2&quot;? The commands are %3 (see --help).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot; no es una orden; ¿quiso decir &quot;%2&quot;? Las órdenes son %3 (vea --help).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Print this help message and exit</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">muestra esta ayuda y termina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display program version information and exit</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">muestra la versión del programa y termina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>use the board at this device path (see &quot;list&quot;)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">usa la placa de esta ruta de dispositivo (vea &quot;list&quot;)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>use a simulated board with demo profiles instead of hardware; it keeps changes between commands</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">usa una placa simulada con perfiles de demostración en lugar del hardware; conserva los cambios entre órdenes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>with --demo: start the simulated board afresh, from the demo&apos;s own profiles</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">con --demo: reinicia la placa simulada con los perfiles de la demostración</translation>
    </message>
    <message>
        <location filename="../cli/session.cpp" line="+55"/>
        <source>the udev rule %1 is installed; apply it with %2, or unplug and replug the board</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la regla udev %1 está instalada; aplíquela con %2, o desconecte y vuelva a conectar la placa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the udev rule %1 is not installed; install the korvo-arcade package (or copy the rule file to /etc/udev/rules.d, see &quot;Permissions&quot; in the README), then run %2, or unplug and replug the board</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la regla udev %1 no está instalada; instale el paquete korvo-arcade (o copie el archivo de la regla en /etc/udev/rules.d, vea &quot;Permissions&quot; en el README), luego ejecute %2, o desconecte y vuelva a conectar la placa</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>the board at %1 cannot be opened (%2): no permission; %3.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no se puede abrir la placa en %1 (%2): sin permiso; %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the board at %1 cannot be opened (%2): its device node has gone, the board was unplugged or reset; plug it in and try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no se puede abrir la placa en %1 (%2): su nodo de dispositivo ha desaparecido, la placa se desconectó o se reinició; conéctela y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the board at %1 cannot be opened (%2): the system failed to open it; unplug and replug the board, and if it still fails, look for the board&apos;s errors in the kernel log (&quot;journalctl -k&quot;).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no se puede abrir la placa en %1 (%2): el sistema no pudo abrirla; desconecte y vuelva a conectar la placa y, si sigue fallando, busque los errores de la placa en el registro del kernel (&quot;journalctl -k&quot;).</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>no Korvo board (0c12:0bf7) was found; plug it in and try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no se encontró ninguna placa Korvo (0c12:0bf7); conéctela y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no Korvo board at %1; &quot;korvo-tavrel-cli list&quot; shows the boards found.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no hay ninguna placa Korvo en %1; &quot;korvo-tavrel-cli list&quot; muestra las placas encontradas.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the board at %1 cannot be locked (%2), so it is not used; try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no se puede bloquear la placa en %1 (%2), así que no se usa; vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>another program</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">otro programa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the board at %1 is in use by %2; close the configuration window or wait for that command to end, then try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la placa en %1 está en uso por %2; cierre la ventana de configuración o espere a que termine esa orden, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location filename="../cli/restore.cpp" line="+37"/>
        <source>none</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ninguno</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the board took the change to %1 but reads back something else</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la placa aceptó el cambio en %1, pero al leerlo devuelve otra cosa</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../cli/session.cpp" line="+17"/>
        <source> (the board was disconnected)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished"> (la placa se desconectó)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the board did not take the change to %1%2; %3</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la placa no aceptó el cambio en %1%2; %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>restore stopped: %1; slots written before it: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la restauración se detuvo: %1; ranuras escritas antes: %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 is not restored, nothing was written: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 no se restaura; no se escribió nada: %2.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>write a backup file to the board: only the slots that differ, each read back and compared</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">escribe un archivo de copia de seguridad en la placa: solo las ranuras que difieren, cada una leída de nuevo y comparada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the backup file; - for standard input</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el archivo de copia de seguridad; - para la entrada estándar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>print what would change and write nothing</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">muestra lo que cambiaría y no escribe nada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>restore only this slot (repeat for more)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">restaura solo esta ranura (repita para más)</translation>
    </message>
    <message>
        <location filename="../cli/session.cpp" line="-7"/>
        <source>profile %1 of %2 (%3)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el perfil %1 de %2 (%3)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 could not be read from the board%2; check that the board is in configuration mode, then unplug it and plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no se pudo leer de la placa %1%2; compruebe que la placa está en modo de configuración, luego desconéctela y vuelva a conectarla.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the board did not take the change to %1%2; %3; check the connection, then try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la placa no aceptó el cambio en %1%2; %3; compruebe la conexión y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the board did not switch to %1%2; check the connection, then try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la placa no cambió a %1%2; compruebe la conexión y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location filename="../config/file_io.cpp" line="+131"/>
        <source>cannot read %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no se puede leer %1: %2.</translation>
    </message>
    <message>
        <location filename="../cli/autoswitch.cpp" line="+31"/>
        <source>%1, line %2: %3</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1, línea %2: %3</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The rules read before stay.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Se mantienen las reglas leídas antes.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>%1 runs, but %2 was not made active: %3 It is tried again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 está en ejecución, pero %2 no se activó: %3 Se volverá a intentar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ended, but %2 was not made active: %3 It is tried again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 terminó, pero %2 no se activó: %3 Se volverá a intentar.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>make a game&apos;s slot active while the game runs (games.conf)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">activa la ranura de un juego mientras se ejecuta (games.conf)</translation>
    </message>
    <message>
        <location filename="../cli/backup.cpp" line="+41"/>
        <source>write all twelve slots into one JSON file</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">escribe las doce ranuras en un archivo JSON</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the backup file; - for standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el archivo de copia de seguridad; - para la salida estándar</translation>
    </message>
    <message>
        <location filename="../cli/edit_slot.cpp" line="+30"/>
        <location filename="../cli/library.cpp" line="+346"/>
        <source>the board took the change to %1 but reads back something else.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la placa aceptó el cambio en %1, pero al leerlo devuelve otra cosa.</translation>
    </message>
    <message>
        <location filename="../cli/edits.cpp" line="+59"/>
        <source>&quot;%1&quot; is not a key; keys are %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot; no es una tecla; las teclas son %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a function; functions are %2 and %3 (the key&apos;s own).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot; no es una función; las funciones son %2 y %3 (la propia de la tecla).</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&quot;%1&quot; is not a turbo speed; speeds are %2 hits a second.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot; no es una velocidad de turbo; las velocidades son %2 pulsaciones por segundo.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../cli/library.cpp" line="-253"/>
        <source>the name holds characters a board name cannot hold in code page %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el nombre contiene caracteres que un nombre de la placa no admite en la página de códigos %1: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the name is empty.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el nombre está vacío.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../cli/library.cpp" line="+5"/>
        <source>the name is %1 bytes, longer than %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el nombre tiene %1 bytes, más de %2.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>give a key a function (and turn its turbo on or off), as the remap screen&apos;s save</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">asigna una función a una tecla (y activa o desactiva su turbo), como al guardar en la pantalla de reasignación</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+24"/>
        <location line="+17"/>
        <location line="+29"/>
        <location filename="../cli/library.cpp" line="+375"/>
        <location filename="../cli/profile_file.cpp" line="+115"/>
        <location line="+19"/>
        <source>the slot</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la ranura</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>the key, named by its own function</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la tecla, por el nombre de su propia función</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the function it sends; DEFAULT for its own</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la función que envía; DEFAULT para la suya propia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>turbo of the key</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el turbo de la tecla</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>set the turbo speed of a slot, as the turbo screen&apos;s save</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">fija la velocidad de turbo de una ranura, como al guardar en la pantalla de turbo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>hits a second, as the turbo screen shows them: 5, 10, 15, 20 or 25</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">pulsaciones por segundo, como las muestra la pantalla de turbo: 5, 10, 15, 20 o 25</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>rename a slot (at most 32 bytes in the language&apos;s code page)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">cambia el nombre de una ranura (como máximo 32 bytes en la página de códigos del idioma)</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../cli/library.cpp" line="+39"/>
        <source>the new name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el nombre nuevo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>copy one slot&apos;s keys and name onto another slot</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">copia las teclas y el nombre de una ranura en otra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the slot copied</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la ranura copiada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the slot written</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la ranura escrita</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>switch turbo off on every key of the copy (for tournaments; see &quot;check&quot;)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">desactivar el turbo en todos los botones de la copia (para torneos; vea &quot;check&quot;)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>make a slot the board&apos;s active slot</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">hace de una ranura la ranura activa de la placa</translation>
    </message>
    <message>
        <location filename="../cli/list.cpp" line="+21"/>
        <source>no Korvo board (0c12:0bf7) was found.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no se encontró ninguna placa Korvo (0c12:0bf7).</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>list the boards found: device path, vendor:product, access</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">lista las placas encontradas: ruta del dispositivo, vendor:product, acceso</translation>
    </message>
    <message>
        <location filename="../cli/profile_file.cpp" line="-109"/>
        <source>it is shorter than a profile file (109 bytes)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">es más corto que un archivo de perfil (109 bytes)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it does not start with &quot;Korvo&quot;</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no empieza por &quot;Korvo&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a key has a function code above 23</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">una tecla tiene un código de función mayor que 23</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot read the profile file %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no se puede leer el archivo de perfil %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not a profile file, nothing was written: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 no es un archivo de perfil; no se escribió nada: %2.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>write one slot into a 109-byte profile file (the window&apos;s format)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">escribe una ranura en un archivo de perfil de 109 bytes (el formato de la ventana)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the profile file; - for standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el archivo de perfil; - para la salida estándar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>write a profile file (the window&apos;s format) into one slot</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">escribe un archivo de perfil (el formato de la ventana) en una ranura</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the profile file; - for standard input</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el archivo de perfil; - para la entrada estándar</translation>
    </message>
    <message>
        <location filename="../cli/watch.cpp" line="+32"/>
        <source>Press keys on the stick; Ctrl+C ends.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Pulse las teclas del stick; Ctrl+C termina.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the board stopped answering; check that it is still plugged in.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la placa dejó de responder; compruebe que sigue conectada.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>print held keys as they change, until Ctrl+C (an input test)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">muestra las teclas pulsadas a medida que cambian, hasta Ctrl+C (una prueba de entrada)</translation>
    </message>
    <message>
        <location filename="../cli/show.cpp" line="+39"/>
        <source>show slots: name, and each key&apos;s function, turbo and speed</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">muestra ranuras: nombre, y la función, el turbo y la velocidad de cada tecla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>slots to show (all twelve when none is given)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ranuras que mostrar (las doce si no se indica ninguna)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>print JSON (the backup file&apos;s slot entries, all 24 keys) on standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">escribe JSON (las entradas de ranura del archivo de copia de seguridad, las 24 teclas) en la salida estándar</translation>
    </message>
    <message>
        <location filename="../cli/library.cpp" line="-23"/>
        <location filename="../cli/show.cpp" line="+4"/>
        <source>also list the keys no screen shows (KEY0, KEY3, KEY16..KEY23)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">lista también las teclas que ninguna pantalla muestra (KEY0, KEY3, KEY16..KEY23)</translation>
    </message>
    <message>
        <location filename="../config/message.cpp" line="+65"/>
        <source>%1, %2</source>
        <extracomment>Between two items of a list, &quot;one/1, og/2&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 or %2</source>
        <extracomment>Before the last of a list of choices, &quot;5, 10, 15, 20 or 25&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 o %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&quot;%1&quot; is not a slot; slots are %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot; no es una ranura; las ranuras son %2.</translation>
    </message>
    <message>
        <location filename="../config/file_io.cpp" line="-12"/>
        <source>%1 is not a regular file, so it is not read.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 no es un archivo normal, así que no se lee.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is larger than %2, the limit for this kind of file, so it is not read.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 supera %2, el límite para este tipo de archivo, así que no se lee.</translation>
    </message>
    <message>
        <location filename="../config/games_rules.cpp" line="+36"/>
        <source>expected &quot;process name = slot&quot;.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">se esperaba &quot;nombre del proceso = ranura&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the process name is missing before &quot;=&quot;.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">falta el nombre del proceso antes de &quot;=&quot;.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&quot;%1&quot; already has a rule.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot; ya tiene una regla.</translation>
    </message>
    <message>
        <location filename="../config/backup_file.cpp" line="+241"/>
        <source>the file nests deeper than %1 levels</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el archivo anida más de %1 niveles</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>the member &quot;%1&quot; appears twice at the top level</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el miembro &quot;%1&quot; aparece dos veces en el nivel superior</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the member &quot;%1&quot; appears twice in %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el miembro &quot;%1&quot; aparece dos veces en %2</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>the file is not valid JSON (line %1, column %2)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el archivo no es JSON válido (línea %1, columna %2)</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+75"/>
        <source>the file is not valid JSON</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el archivo no es JSON válido</translation>
    </message>
    <message>
        <location line="+322"/>
        <location filename="../config/profile_library.cpp" line="+156"/>
        <source>the file is larger than %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el archivo supera %1</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>%1: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>slot %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ranura %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>slot %1, key %2 (%3)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ranura %1, tecla %2 (%3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>slot %1, a key entry</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ranura %1, una entrada de tecla</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../config/profile_library.cpp" line="+17"/>
        <source>&quot;%1&quot; is not a whole number</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot; no es un número entero</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../config/profile_library.cpp" line="+15"/>
        <source>&quot;%1&quot; is not text</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot; no es texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is not true or false</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot; no es true ni false</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is not a list</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot; no es una lista</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is missing</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">falta &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the file is not a backup: it holds no JSON object</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el archivo no es una copia de seguridad: no contiene ningún objeto JSON</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file is not a backup: &quot;format&quot; is not &quot;%1&quot;</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el archivo no es una copia de seguridad: &quot;format&quot; no es &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../config/profile_library.cpp" line="-11"/>
        <source>the file has version %1, newer than this tool reads (%2)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el archivo tiene la versión %1, más nueva de la que lee esta herramienta (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../config/profile_library.cpp" line="+5"/>
        <source>the file has version %1, which does not exist</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el archivo tiene la versión %1, que no existe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the entry is not an object</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la entrada no es un objeto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>there is no slot %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no existe la ranura %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;name_hex&quot; is not a string of hex byte pairs</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;name_hex&quot; no es una cadena de pares de bytes hexadecimales</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the name holds characters a board name cannot hold in code page %1: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el nombre contiene caracteres que un nombre de placa no admite en la página de códigos %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the name is %1 bytes, longer than %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el nombre ocupa %1 bytes, más de %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the name holds the byte 0x%1, which ends a name on the board</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el nombre contiene el byte 0x%1, que en la placa termina un nombre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;name&quot; does not match &quot;name_hex&quot;, which holds &quot;%1&quot;; correct one of them, or remove &quot;name_hex&quot;</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;name&quot; no coincide con &quot;name_hex&quot;, que contiene &quot;%1&quot;; corrija uno de los dos o quite &quot;name_hex&quot;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>function &quot;%1&quot; is unknown</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la función &quot;%1&quot; es desconocida</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>speed %1 is outside %2..%3</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la velocidad %1 está fuera de %2..%3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>function %1 shares its bit with turbo, so turbo must be true</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la función %1 comparte su bit con el turbo, así que turbo debe ser true</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>function %1 with turbo on reads back as %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la función %1 con el turbo activado se lee de vuelta como %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>a key entry is not an object</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">una entrada de tecla no es un objeto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>key &quot;%1&quot; is unknown</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la tecla &quot;%1&quot; es desconocida</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+20"/>
        <source>%1 appears twice</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 aparece dos veces</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+19"/>
        <source>%1 is missing</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">falta %1</translation>
    </message>
    <message>
        <location filename="../config/file_io.cpp" line="+3"/>
        <source>%1 does not exist.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 no existe.</translation>
    </message>
    <message>
        <location filename="../config/backup_file.cpp" line="-306"/>
        <source>the file holds more than %1 values, far more than a backup</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el archivo contiene más de %1 valores, muchos más que una copia de seguridad</translation>
    </message>
    <message>
        <location filename="../cli/session.cpp" line="-97"/>
        <source>cannot keep the demo board in %1: %2; the next command starts from the demo&apos;s own profiles.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no se puede guardar la placa de demostración en %1: %2; la próxima orden empieza con los perfiles propios de la demostración.</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Reading slot %1 of %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Leyendo la ranura %1 de %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing slot %1 of %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Escribiendo la ranura %1 de %2</translation>
    </message>
    <message>
        <location filename="../cli/library.cpp" line="-116"/>
        <location filename="../cli/profile_file.cpp" line="-107"/>
        <location filename="../cli/session.cpp" line="+19"/>
        <source>standard input</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la entrada estándar</translation>
    </message>
    <message>
        <location filename="../cli/game_switch.cpp" line="+43"/>
        <source>the configuration window holds no board.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la ventana de configuración no tiene ninguna placa.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>the configuration window is busy and would make the switch only %1; the request was withdrawn and nothing changed.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la ventana de configuración está ocupada y solo haría el cambio %1; la petición se retiró y no cambió nada.</translation>
    </message>
    <message>
        <location filename="../app/game_switch.cpp" line="+90"/>
        <source>until the window&apos;s work on the board ends</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">hasta que termine el trabajo de la ventana con la placa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>until the window&apos;s dialog closes</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">hasta que se cierre el diálogo de la ventana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>until the window is back on its main screen</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">hasta que la ventana vuelva a su pantalla principal</translation>
    </message>
    <message>
        <location filename="../cli/check.cpp" line="+32"/>
        <source>ready: no key has turbo on</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">lista: ningún botón tiene el turbo activado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not ready: turbo is on for %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no lista: el turbo está activado en %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>warning: keys %1 all send %2; some rule sets allow each button only once</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">aviso: los botones %1 envían todos %2; algunas normas permiten cada botón una sola vez</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No slot checked has turbo on.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Ninguna ranura comprobada tiene el turbo activado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turbo is on in %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">El turbo está activado en %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>check slots for tournaments: turbo on any key, and keys sending the same button</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">comprobar ranuras para torneos: turbo en cualquier botón y botones que envían el mismo botón</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>slots to check (all twelve when none is given)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ranuras que comprobar (las doce si no se indica ninguna)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>print the result as JSON on standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">imprimir el resultado como JSON en la salida estándar</translation>
    </message>
    <message>
        <location filename="../config/profile_library.cpp" line="-61"/>
        <source>%1 is not used: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 no se usa: %2.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>the file is not a library profile: &quot;format&quot; is not &quot;%1&quot;</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el archivo no es un perfil de biblioteca: &quot;format&quot; no es &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>the name is not UTF-8 text</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el nombre no es texto UTF-8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the name is empty</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el nombre está vacío</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the name is only spaces</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el nombre solo tiene espacios</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the name is %1 characters long; a board name holds at most %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el nombre tiene %1 caracteres; un nombre de la placa admite como máximo %2</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>the profile library %1 cannot be read: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no se puede leer la biblioteca de perfiles %1: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is not used: it gives the name &quot;%2&quot;, which %3 gives already; rename or remove one of them.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 no se usa: da el nombre &quot;%2&quot;, que ya da %3; cambie el nombre de uno de ellos o elimínelo.</translation>
    </message>
    <message>
        <location filename="../cli/library.cpp" line="-323"/>
        <source>the profile library has no folder: neither XDG_DATA_HOME nor HOME is set.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la biblioteca de perfiles no tiene carpeta: no están definidas XDG_DATA_HOME ni HOME.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the profile library has no profile named &quot;%1&quot;; &quot;korvo-tavrel-cli library&quot; lists it.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la biblioteca de perfiles no tiene ningún perfil llamado &quot;%1&quot;; &quot;korvo-tavrel-cli library&quot; la lista.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the profile library has no profile named &quot;%1&quot;; did you mean &quot;%2&quot;?</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la biblioteca de perfiles no tiene ningún perfil llamado &quot;%1&quot;; ¿quiso decir &quot;%2&quot;?</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>the profile library %1 cannot be created: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no se puede crear la biblioteca de perfiles %1: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+98"/>
        <location line="+32"/>
        <source>cannot write to the profile library %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no se puede escribir en la biblioteca de perfiles %1: %2.</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>the profile library already has a profile named &quot;%1&quot; (%2); choose another name, or add --replace to replace it.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la biblioteca de perfiles ya tiene un perfil llamado &quot;%1&quot; (%2); elija otro nombre o añada --replace para reemplazarlo.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>the profile library already has a profile named &quot;%1&quot; (%2).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la biblioteca de perfiles ya tiene un perfil llamado &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the profile was saved as &quot;%1&quot;, but its old file %2 could not be removed: %3.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el perfil se guardó como &quot;%1&quot;, pero no se pudo eliminar su archivo anterior %2: %3.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>cannot remove %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no se puede eliminar %1: %2.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 holds a profile the library does not have, and it could not be kept in the profile library %2 (%3), so nothing was written.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 tiene un perfil que la biblioteca no tiene y no se pudo guardar en la biblioteca de perfiles %2 (%3), así que no se escribió nada.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 is not imported: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 no se importa: %2.</translation>
    </message>
    <message>
        <location filename="../config/profile_library.cpp" line="+83"/>
        <source>it is not a whole profile file</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no es un archivo de perfil completo</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>it is not a profile file, a library profile or a backup</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no es un archivo de perfil, un perfil de biblioteca ni una copia de seguridad</translation>
    </message>
    <message>
        <location filename="../cli/library.cpp" line="+53"/>
        <source>cannot write %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no se puede escribir %1: %2.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>keep named profiles on the computer and put them on the board (list when no command is given)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">guarda perfiles con nombre en el equipo y los pone en la placa (lista si no se da ningún comando)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>the library profile&apos;s name (letter case aside)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el nombre del perfil de la biblioteca (sin distinguir mayúsculas)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>list the library: name, turbo keys, when saved, and any bad file</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">lista la biblioteca: nombre, teclas con turbo, cuándo se guardó y los archivos dañados</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>show a library profile as show shows a slot</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">muestra un perfil de la biblioteca como show muestra una ranura</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print the library file&apos;s JSON on standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">imprime el JSON del archivo de la biblioteca en la salida estándar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>save the profile a slot holds into the library</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">guarda en la biblioteca el perfil de una ranura</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the name to keep it under</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el nombre con que guardarlo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>replace a library profile of that name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">reemplaza un perfil de la biblioteca con ese nombre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>put a library profile onto a slot, writing only what differs</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">pone un perfil de la biblioteca en una ranura, escribiendo solo lo que difiere</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>rename a library profile</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">cambia el nombre de un perfil de la biblioteca</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>remove a profile from the library</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">elimina un perfil de la biblioteca</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>add profile files (109 bytes), library files or whole backups (twelve profiles) to the library</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">añade a la biblioteca archivos de perfil (109 bytes), archivos de la biblioteca o copias de seguridad enteras (doce perfiles)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the files; - for standard input</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">los archivos; - para la entrada estándar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>write a library profile as a 109-byte profile file, or JSON with --json</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">escribe un perfil de la biblioteca como archivo de perfil de 109 bytes, o JSON con --json</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file; - for standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el archivo; - para la salida estándar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>write the library file&apos;s JSON, to share with another computer</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">escribe el JSON del archivo de la biblioteca, para compartirlo con otro equipo</translation>
    </message>
    <message>
        <location filename="../config/backup_file.cpp" line="+113"/>
        <source>key %1 (%2)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">tecla %1 (%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a key entry</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">una entrada de tecla</translation>
    </message>
    <message>
        <location filename="../config/games_rules.cpp" line="-10"/>
        <source>expected &quot;process name = slot&quot; or &quot;process name = slot profile NAME&quot;.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">se esperaba &quot;nombre del proceso = ranura&quot; o &quot;nombre del proceso = ranura profile NOMBRE&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the profile&apos;s name cannot be used: %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el nombre del perfil no se puede usar: %1.</translation>
    </message>
    <message>
        <location filename="../cli/game_run.cpp" line="-9"/>
        <source>the profile library&apos;s profile put onto SLOT first (only what differs)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">el perfil de la biblioteca de perfiles que se pone antes en SLOT (solo lo que difiere)</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>%1 stays while 1 process started by %2 runs: %3; Ctrl+C goes back now</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 sigue mientras se ejecuta 1 proceso iniciado por %2: %3; Ctrl+C vuelve ahora</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 stays while %2 processes started by %3 run: %4; Ctrl+C goes back now</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 sigue mientras se ejecutan %2 procesos iniciados por %3: %4; Ctrl+C vuelve ahora</translation>
    </message>
    <message>
        <location filename="../cli/autoswitch.cpp" line="-97"/>
        <source>%1: names of 15 bytes or more match only a program file or the first word of a command line, never a script&apos;s name: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1: los nombres de 15 bytes o más solo coinciden con un archivo de programa o la primera palabra de una línea de órdenes, nunca con el nombre de un script: %2</translation>
    </message>
    <message>
        <location filename="../cli/game_switch.cpp" line="-20"/>
        <source>%1 The configuration window is not asked, and running games are not recorded.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 No se consulta a la ventana de configuración y no se registran los juegos en ejecución.</translation>
    </message>
    <message>
        <location filename="../cli/run.cpp" line="-30"/>
        <source>%1 is missing; %2 shows what the command takes.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">falta %1; %2 muestra lo que admite la orden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the command does not take %1; %2 shows what it takes.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la orden no admite %1; %2 muestra lo que admite.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the command line is not right (%1); %2 shows what it takes.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">la línea de órdenes no es correcta (%1); %2 muestra lo que admite.</translation>
    </message>
    <message>
        <location filename="../cli/session.cpp" line="-141"/>
        <source>With --demo, the command runs on a simulated board.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Con --demo, la orden se ejecuta en una placa simulada.</translation>
    </message>
    <message>
        <location filename="../cli/backup.cpp" line="-15"/>
        <source>cannot write the backup file %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no se puede escribir el archivo de copia de seguridad %1: %2.</translation>
    </message>
    <message>
        <location filename="../cli/profile_file.cpp" line="+8"/>
        <source>%1 is a backup of the whole board, not a profile file, so nothing was written; &quot;korvo-tavrel-cli restore FILE&quot; writes a backup to the board.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 es una copia de seguridad de toda la placa, no un archivo de perfil, así que no se escribió nada; &quot;korvo-tavrel-cli restore FILE&quot; escribe una copia de seguridad en la placa.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>a profile file is binary, so it is not written to a terminal; give a file name, or send the output to a file or a program (&quot;&gt; street.bin&quot;, &quot;| korvo-tavrel-cli import 360/1 -&quot;).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">un archivo de perfil es binario, así que no se escribe en un terminal; indique un nombre de archivo o envíe la salida a un archivo o a un programa (&quot;&gt; street.bin&quot;, &quot;| korvo-tavrel-cli import 360/1 -&quot;).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot write the profile file %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">no se puede escribir el archivo de perfil %1: %2.</translation>
    </message>
</context>
</TS>
