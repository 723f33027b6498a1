<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>Nothing to copy: select a polygon in Select mode, or check Apply for all objects.</source>
        <translation>Nada que copiar: seleccione un polígono en el modo Seleccionar, o marque «Todos los objetos».</translation>
    </message>
    <message>
        <source>Nothing to paste: the clipboard holds no SVG drawing.</source>
        <translation>Nada que pegar: el portapapeles no contiene ningún dibujo SVG.</translation>
    </message>
    <message>
        <source>1 polygon</source>
        <translation>1 polígono</translation>
    </message>
    <message>
        <source>%1 polygons</source>
        <translation>%1 polígonos</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Copied %1; Ctrl+V pastes.</source>
        <translation>Copiado: %1; Ctrl+V lo pega.</translation>
    </message>
    <message>
        <source>the clipboard&apos;s drawing</source>
        <translation>el dibujo del portapapeles</translation>
    </message>
    <message>
        <source>Pasted %1, %2 pixels right and down of the same polygon already there.</source>
        <translation>Pegado: %1, %2 píxeles a la derecha y abajo del mismo polígono que ya estaba.</translation>
    </message>
    <message>
        <source>Pasted %1.</source>
        <translation>Pegado: %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>DrawingEditor</name>
    <message>
        <source>No room for another point: all %1 records are in use. Right click to close the polygon, or press New to start again.</source>
        <translation>No hay sitio para otro punto: los %1 registros están en uso. Haga clic derecho para cerrar el polígono, o pulse Nuevo para empezar de nuevo.</translation>
    </message>
    <message>
        <source>No room for a new polygon: it needs %1 of the %2 records. Press New to start again.</source>
        <translation>No hay sitio para un polígono nuevo: necesita %1 de los %2 registros. Pulse Nuevo para empezar de nuevo.</translation>
    </message>
    <message>
        <source>No room for a new polygon: %1 polygons is the most. Press New to start again.</source>
        <translation>No hay sitio para un polígono nuevo: %1 polígonos es el máximo. Pulse Nuevo para empezar de nuevo.</translation>
    </message>
    <message>
        <source>This polygon has %1 vertices, the most it can have. Right click to close it.</source>
        <translation>Este polígono tiene %1 vértices, el máximo posible. Haga clic derecho para cerrarlo.</translation>
    </message>
    <message>
        <source>Nothing to delete: there is no polygon yet.</source>
        <translation>Nada que eliminar: aún no hay ningún polígono.</translation>
    </message>
    <message>
        <source>The arrow keys move the vertex dragged last: drag a vertex in Select mode first.</source>
        <translation>Las flechas mueven el último vértice arrastrado: arrastre antes un vértice en el modo Seleccionar.</translation>
    </message>
    <message>
        <source>Painted with %1, as an experiment; Erase takes it away.</source>
        <translation>Pintado con %1, como experimento; Borrar lo quita.</translation>
    </message>
    <message>
        <source>Painted with %1, as an experiment: no row has a run to paint.</source>
        <translation>Pintado con %1, como experimento: ninguna fila tiene un tramo que pintar.</translation>
    </message>
    <message>
        <source>Polygon %1 deleted; Ctrl+Z brings it back</source>
        <translation>Polígono %1 eliminado; Ctrl+Z lo recupera</translation>
    </message>
    <message>
        <source>No room to paste: %1 polygons and the %2 drawn are more than %3.</source>
        <translation>No hay sitio para pegar: %1 polígonos y los %2 dibujados son más de %3.</translation>
    </message>
    <message>
        <source>No room to paste: %1 records and the %2 in use are more than %3.</source>
        <translation>No hay sitio para pegar: %1 registros y los %2 en uso son más de %3.</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Export picture…</source>
        <translation>Exportar imagen…</translation>
    </message>
    <message>
        <source>Cursor at x= %1, y= %2: the arrow keys move the vertex picked up, Space puts it down.</source>
        <translation>Cursor en x= %1, y= %2: las flechas mueven el vértice recogido, Espacio lo suelta.</translation>
    </message>
    <message>
        <source>Cursor at x= %1, y= %2: Space selects there, or picks up the vertex under the cursor.</source>
        <translation>Cursor en x= %1, y= %2: Espacio selecciona ahí, o recoge el vértice bajo el cursor.</translation>
    </message>
    <message>
        <source>Cursor at x= %1, y= %2: Space adds a point, Shift+Enter closes, Backspace and Esc take points back.</source>
        <translation>Cursor en x= %1, y= %2: Espacio añade un punto, Mayús+Intro cierra, Retroceso y Esc quitan puntos.</translation>
    </message>
    <message>
        <source>Cursor at x= %1, y= %2: Space adds a point, Shift+Enter closes the polygon.</source>
        <translation>Cursor en x= %1, y= %2: Espacio añade un punto, Mayús+Intro cierra el polígono.</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Dibujos SVG (*.svg)</translation>
    </message>
    <message>
        <source>%1 has been changed on disk since it was opened or saved here.</source>
        <translation>%1 ha cambiado en el disco desde que se abrió o guardó aquí.</translation>
    </message>
    <message>
        <source>Overwrite replaces what the file holds now with this drawing; Save as… keeps both.</source>
        <translation>Sobrescribir reemplaza lo que contiene ahora el archivo por este dibujo; Guardar como… conserva ambos.</translation>
    </message>
    <message>
        <source>Brought back the drawing from the last session. It is in no file yet: Ctrl+S saves it.</source>
        <translation>Se ha recuperado el dibujo de la última sesión. Aún no está en ningún archivo: Ctrl+S lo guarda.</translation>
    </message>
    <message>
        <source>Brought back the drawing from the last session, with its changes to %1 not saved yet.</source>
        <translation>Se ha recuperado el dibujo de la última sesión, con sus cambios en %1 aún sin guardar.</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>Changes that are not saved are lost.</source>
        <translation>Los cambios que no se guarden se perderán.</translation>
    </message>
    <message>
        <source>Open drawing</source>
        <translation>Abrir dibujo</translation>
    </message>
    <message>
        <source>Save drawing</source>
        <translation>Guardar dibujo</translation>
    </message>
    <message>
        <source>Save drawing — saving over %1 would lose %2</source>
        <translation>Guardar dibujo — sobrescribir %1 perdería %2</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>so many fills would make the file larger than 16 MiB, more than can be opened; Erase starts the fills afresh</source>
        <translation>tantos rellenos harían el archivo mayor de 16 MiB, más de lo que se puede abrir; Borrar empieza los rellenos de nuevo</translation>
    </message>
    <message>
        <source>Not saved: %1: %2.</source>
        <translation>No guardado: %1: %2.</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation>&amp;Lecciones</translation>
    </message>
</context>
<context>
    <name>FillNotice</name>
    <message>
        <source>Nothing to fill: there is no polygon yet.</source>
        <translation>Nada que rellenar: aún no hay ningún polígono.</translation>
    </message>
    <message>
        <source>Nothing to fill: this polygon has only %1 vertex; it takes 3 to enclose an area.</source>
        <translation>Nada que rellenar: este polígono solo tiene %1 vértice; hacen falta 3 para encerrar un área.</translation>
    </message>
    <message>
        <source>Nothing to fill: this polygon has only %1 vertices; it takes 3 to enclose an area.</source>
        <translation>Nada que rellenar: este polígono solo tiene %1 vértices; hacen falta 3 para encerrar un área.</translation>
    </message>
    <message>
        <source>Nothing to fill: the points of this polygon lie on one line.</source>
        <translation>Nada que rellenar: los puntos de este polígono están en una recta.</translation>
    </message>
    <message>
        <source>Nothing to fill: this polygon is too flat, no row lies between its top and bottom.</source>
        <translation>Nada que rellenar: este polígono es demasiado plano, ninguna fila queda entre su parte superior e inferior.</translation>
    </message>
    <message>
        <source>Nothing filled: this polygon is too narrow, no row inside it has a pixel between its crossings.</source>
        <translation>Nada rellenado: este polígono es demasiado estrecho, ninguna fila interior tiene un píxel entre sus puntos de cruce.</translation>
    </message>
    <message>
        <source>fewer than 3 vertices</source>
        <translation>menos de 3 vértices</translation>
    </message>
    <message>
        <source>points on one line</source>
        <translation>puntos en una recta</translation>
    </message>
    <message>
        <source>too flat</source>
        <translation>demasiado plano</translation>
    </message>
    <message>
        <source>too narrow</source>
        <translation>demasiado estrecho</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 of %2 polygons not filled: %3.</source>
        <translation>%1 de %2 polígonos sin rellenar: %3.</translation>
    </message>
</context>
<context>
    <name>KeyboardAccess</name>
    <message>
        <source>Key: Space, once Tab has reached it.</source>
        <translation>Tecla: Espacio, una vez que Tab lo alcanza.</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Área de dibujo</translation>
    </message>
    <message>
        <source>Draw polygons here. With the keyboard: the arrow keys move the cursor (with Shift, ten pixels), Space or Enter adds a point, Shift+Enter closes the polygon. In Select mode Space selects the polygon there, or picks up the vertex under the cursor, which the arrow keys then move until Space puts it down.</source>
        <translation>Dibuje aquí los polígonos. Con el teclado: las flechas mueven el cursor (con Mayús, diez píxeles), Espacio o Intro añade un punto, Mayús+Intro cierra el polígono. En el modo Seleccionar, Espacio selecciona el polígono de ahí, o recoge el vértice bajo el cursor, que las flechas mueven hasta que Espacio lo suelta.</translation>
    </message>
    <message>
        <source>Keys: the arrows, Space, Enter, Shift+Enter; Backspace and Esc take points back.</source>
        <translation>Teclas: las flechas, Espacio, Intro, Mayús+Intro; Retroceso y Esc quitan puntos.</translation>
    </message>
    <message>
        <source>Clears the drawing.</source>
        <translation>Borra el dibujo.</translation>
    </message>
    <message>
        <source>Left clicks add points: draws polygons.</source>
        <translation>Los clics izquierdos añaden puntos: dibuja polígonos.</translation>
    </message>
    <message>
        <source>Left clicks select a polygon, or grab a vertex to move it; Delete deletes the selected polygon.</source>
        <translation>Los clics izquierdos seleccionan un polígono, o agarran un vértice para moverlo; Supr elimina el polígono seleccionado.</translation>
    </message>
    <message>
        <source>Fills the selected polygon in the fill colour, or every polygon with Apply for all objects.</source>
        <translation>Rellena el polígono seleccionado con el color de relleno, o todos con «Todos los objetos».</translation>
    </message>
    <message>
        <source>Removes the fills and leaves the outlines.</source>
        <translation>Quita los rellenos y deja los contornos.</translation>
    </message>
    <message>
        <source>Opens the scan view, which shows how the last Fill worked.</source>
        <translation>Abre la vista de barrido, que muestra cómo trabajó el último relleno.</translation>
    </message>
    <message>
        <source>Opens a drawing or a lesson, or saves the drawing under another name.</source>
        <translation>Abre un dibujo o una lección, o guarda el dibujo con otro nombre.</translation>
    </message>
    <message>
        <source>Keys: Ctrl+O opens a file, Ctrl+Shift+S saves as; Space opens this menu.</source>
        <translation>Teclas: Ctrl+O abre un archivo, Ctrl+Mayús+S guarda como; Espacio abre este menú.</translation>
    </message>
    <message>
        <source>Saves the drawing to its file.</source>
        <translation>Guarda el dibujo en su archivo.</translation>
    </message>
    <message>
        <source>Key: Ctrl+S, or Space once Tab has reached it.</source>
        <translation>Tecla: Ctrl+S, o Espacio una vez que Tab lo alcanza.</translation>
    </message>
    <message>
        <source>Apply for all objects</source>
        <translation>Aplicar a todos los objetos</translation>
    </message>
    <message>
        <source>Fill fills every polygon, not only the selected one.</source>
        <translation>Rellenar rellena todos los polígonos, no solo el seleccionado.</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>The fill colour: opens the colour dialog to choose another.</source>
        <translation>El color de relleno: abre el diálogo de color para elegir otro.</translation>
    </message>
    <message>
        <source>Key: Space or Enter, once Tab has reached it.</source>
        <translation>Tecla: Espacio o Intro, una vez que Tab lo alcanza.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>What the last action refused or changed, and what the keys do; opens the last 100 messages.</source>
        <translation>Lo que la última acción rechazó o cambió, y lo que hacen las teclas; abre los últimos 100 mensajes.</translation>
    </message>
    <message>
        <source>Pointer x</source>
        <translation>Puntero x</translation>
    </message>
    <message>
        <source>The column of the pointer, or of the keyboard&apos;s cursor, on the drawing area.</source>
        <translation>La columna del puntero, o del cursor del teclado, en el área de dibujo.</translation>
    </message>
    <message>
        <source>Pointer y</source>
        <translation>Puntero y</translation>
    </message>
    <message>
        <source>The row of the pointer, or of the keyboard&apos;s cursor, on the drawing area.</source>
        <translation>La fila del puntero, o del cursor del teclado, en el área de dibujo.</translation>
    </message>
</context>
<context>
    <name>MessageLog</name>
    <message>
        <source>Fillora messages</source>
        <translation>Mensajes de Fillora</translation>
    </message>
</context>
<context>
    <name>PointEntry</name>
    <message>
        <source>Type a point as x, y: two whole numbers, such as 120, 45.</source>
        <translation>Escriba un punto como x, y: dos números enteros, como 120, 45.</translation>
    </message>
    <message>
        <source>Enter adds the point, Shift+Enter adds it and closes the polygon, Esc closes this entry</source>
        <translation>Intro añade el punto, Mayús+Intro lo añade y cierra el polígono, Esc cierra esta entrada</translation>
    </message>
    <message>
        <source>Typing a point: x, y and Enter adds it, Shift+Enter adds it and closes the polygon.</source>
        <translation>Escribiendo un punto: x, y e Intro lo añade, Mayús+Intro lo añade y cierra el polígono.</translation>
    </message>
</context>
<context>
    <name>SessionKeeping</name>
    <message>
        <source>The drawing cannot be kept for the next start: %1.</source>
        <translation>El dibujo no se puede conservar para el próximo inicio: %1.</translation>
    </message>
</context>
<context>
    <name>StatusStrip</name>
    <message>
        <source>Click for the last 100 messages. Key: Space or Enter, once Tab has reached the strip.</source>
        <translation>Haga clic para ver los últimos 100 mensajes. Tecla: Espacio o Intro, una vez que Tab alcanza la barra.</translation>
    </message>
</context>
<context>
    <name>StepName</name>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Close polygon</source>
        <translation>Cerrar polígono</translation>
    </message>
    <message>
        <source>Select polygon</source>
        <translation>Seleccionar polígono</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Drag vertex</source>
        <translation>Arrastrar vértice</translation>
    </message>
    <message>
        <source>Nudge vertex</source>
        <translation>Desplazar vértice</translation>
    </message>
    <message>
        <source>Delete polygon</source>
        <translation>Eliminar polígono</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Quitar punto</translation>
    </message>
    <message>
        <source>Remove points</source>
        <translation>Quitar puntos</translation>
    </message>
    <message>
        <source>Paint with this rule</source>
        <translation>Pintar con esta regla</translation>
    </message>
    <message>
        <source>Bring back the last session&apos;s drawing</source>
        <translation>Recuperar el dibujo de la última sesión</translation>
    </message>
    <message>
        <source>Type vertex</source>
        <translation>Escribir vértice</translation>
    </message>
    <message>
        <source>Insert vertex</source>
        <translation>Insertar vértice</translation>
    </message>
    <message>
        <source>Remove vertex</source>
        <translation>Quitar vértice</translation>
    </message>
</context>
<context>
    <name>StepRecorder</name>
    <message>
        <source>Nothing to redo.</source>
        <translation>Nada que rehacer.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Nada que deshacer.</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rehecho: %1</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Deshecho: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Fillora</source>
        <translation>Fillora</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Apply for all </source>
        <translation>Todos los </translation>
    </message>
    <message>
        <source>objects</source>
        <translation>objetos</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Barrido</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Right click closes the polygon. Backspace removes the last point, Esc the whole polygon.</source>
        <translation>El clic derecho cierra el polígono. Retroceso quita el último punto, Esc todo el polígono.</translation>
    </message>
</context>
<context>
    <name>VertexTable</name>
    <message>
        <source>A polygon keeps at least three vertices: this one has no vertex to spare.</source>
        <translation>Un polígono conserva al menos tres vértices: a este no le sobra ninguno.</translation>
    </message>
    <message>
        <source>(%1, %2) is off the drawing area: x goes from 0 to %3, y from 0 to %4.</source>
        <translation>(%1, %2) está fuera del área de dibujo: x va de 0 a %3, y de 0 a %4.</translation>
    </message>
    <message>
        <source>No room for another point: all %1 records are in use.</source>
        <translation>No hay sitio para otro punto: los %1 registros están en uso.</translation>
    </message>
    <message>
        <source>This polygon has %1 vertices, the most it can have.</source>
        <translation>Este polígono tiene %1 vértices, el máximo posible.</translation>
    </message>
</context>
<context>
    <name>VertexTablePanel</name>
    <message>
        <source>x and y are whole numbers of pixels on the drawing area.</source>
        <translation>x e y son números enteros de píxeles en el área de dibujo.</translation>
    </message>
    <message>
        <source>bounding box (%1, %2) to (%3, %4)</source>
        <translation>rectángulo envolvente de (%1, %2) a (%3, %4)</translation>
    </message>
    <message>
        <source>; being entered</source>
        <translation>; en entrada</translation>
    </message>
    <message>
        <source>; not in the polygon table yet</source>
        <translation>; aún no está en la tabla de polígonos</translation>
    </message>
    <message>
        <source>separator</source>
        <translation>separador</translation>
    </message>
    <message>
        <source>start</source>
        <translation>inicio</translation>
    </message>
    <message>
        <source>moved by the fill&apos;s rotation</source>
        <translation>movido por la rotación del relleno</translation>
    </message>
    <message>
        <source>&amp;Vertex table</source>
        <translation>Tabla de &amp;vértices</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Cuadrícula</translation>
    </message>
    <message>
        <source>&amp;Snap to the grid</source>
        <translation>&amp;Ajustar a la cuadrícula</translation>
    </message>
    <message>
        <source>Grid shown, every %1 pixels.</source>
        <translation>Cuadrícula visible, cada %1 píxeles.</translation>
    </message>
    <message>
        <source>Grid hidden.</source>
        <translation>Cuadrícula oculta.</translation>
    </message>
    <message>
        <source>Snap to the grid on: every %1 pixels.</source>
        <translation>Ajuste a la cuadrícula activado: cada %1 píxeles.</translation>
    </message>
    <message>
        <source>Snap to the grid off.</source>
        <translation>Ajuste a la cuadrícula desactivado.</translation>
    </message>
    <message>
        <source>Vertex table</source>
        <translation>Tabla de vértices</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Vértices</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Insert after</source>
        <translation>Insertar después</translation>
    </message>
    <message>
        <source>A vertex after the one selected, halfway to the next (Ins)</source>
        <translation>Un vértice tras el seleccionado, a medio camino del siguiente (Insert)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>The vertex selected removed, of a polygon of more than three (Del)</source>
        <translation>Quita el vértice seleccionado, de un polígono de más de tres (Supr)</translation>
    </message>
    <message>
        <source>Polygon table</source>
        <translation>Tabla de polígonos</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>A grid over the drawing area, on screen only (Ctrl+G)</source>
        <translation>Una cuadrícula sobre el área de dibujo, solo en pantalla (Ctrl+G)</translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation>%1 píxeles</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Clicks, drags and typed points go to the nearest grid point (Ctrl+Shift+G)</source>
        <translation>Los clics, arrastres y puntos escritos van al punto de cuadrícula más cercano (Ctrl+Mayús+G)</translation>
    </message>
    <message>
        <source>Polygon %1</source>
        <translation>Polígono %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 free records</source>
        <translation>%1 registros libres</translation>
    </message>
</context>
<context>
    <name>ViewCommands</name>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Actual size (1×)</source>
        <translation>&amp;Tamaño real (1×)</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>A&amp;justar</translation>
    </message>
    <message>
        <source>Pixel &amp;grid (from 4×)</source>
        <translation>&amp;Cuadrícula de píxeles (desde 4×)</translation>
    </message>
    <message>
        <source>Full &amp;screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>&amp;Larger text</source>
        <translation>Texto &amp;más grande</translation>
    </message>
    <message>
        <source>S&amp;maller text</source>
        <translation>Texto más &amp;pequeño</translation>
    </message>
    <message>
        <source>Fit: %1×</source>
        <translation>Ajustado: %1×</translation>
    </message>
    <message>
        <source>Zoom %1×</source>
        <translation>Zoom %1×</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <translation>Idioma del &amp;sistema</translation>
    </message>
</context>
</TS>
