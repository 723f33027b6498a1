<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AetQuiz</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>edge %1</source>
        <translation>Kante %1</translation>
    </message>
    <message>
        <source>%1, edge %2</source>
        <translation>%1, Kante %2</translation>
    </message>
    <message>
        <source>Which edges are active on row %1?</source>
        <translation>Welche Kanten sind auf Scanlinie %1 aktiv?</translation>
    </message>
    <message>
        <source>What is edge %1&apos;s x on row %2?</source>
        <translation>Welches x hat Kante %1 auf Scanlinie %2?</translation>
    </message>
    <message>
        <source>Which entries leave the AET after row %1?</source>
        <translation>Welche Einträge verlassen die AET nach Scanlinie %1?</translation>
    </message>
    <message>
        <source>Right: %1 leave after row %2: their lower row is %3, which they do not cover.</source>
        <translation>Richtig: %1 gehen nach Scanlinie %2 hinaus: ihre untere Scanlinie ist %3, die sie nicht mehr abdecken.</translation>
    </message>
    <message>
        <source>Wrong: %1 leave after row %2: their lower row is %3, which they do not cover.</source>
        <translation>Falsch: %1 gehen nach Scanlinie %2 hinaus: ihre untere Scanlinie ist %3, die sie nicht mehr abdecken.</translation>
    </message>
    <message>
        <source>Right: %1 are active on row %2: the row lies from their upper end down to, not including, their lower end.</source>
        <translation>Richtig: %1 sind auf Scanlinie %2 aktiv: die Scanlinie liegt zwischen ihrem oberen Ende und, ausschließlich, ihrem unteren Ende.</translation>
    </message>
    <message>
        <source>Wrong: %1 are active on row %2: the row lies from their upper end down to, not including, their lower end.</source>
        <translation>Falsch: %1 sind auf Scanlinie %2 aktiv: die Scanlinie liegt zwischen ihrem oberen Ende und, ausschließlich, ihrem unteren Ende.</translation>
    </message>
    <message>
        <source>%1 You picked %2.</source>
        <translation>%1 Du hast %2 gewählt.</translation>
    </message>
    <message>
        <source>Wrong: the edge is not active on row %1.</source>
        <translation>Falsch: Die Kante ist auf Scanlinie %1 nicht aktiv.</translation>
    </message>
    <message>
        <source>Right: edge %1 lies at x = %2 on row %3: its x on row %4 plus 1/m.</source>
        <translation>Richtig: Kante %1 liegt auf Scanlinie %3 bei x = %2: ihr x auf Scanlinie %4 plus 1/m.</translation>
    </message>
    <message>
        <source>Wrong: edge %1 lies at x = %2 on row %3: its x on row %4 plus 1/m.</source>
        <translation>Falsch: Kante %1 liegt auf Scanlinie %3 bei x = %2: ihr x auf Scanlinie %4 plus 1/m.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no number: type 134 3/4, 539/4 or 134.75.</source>
        <translation>%1 „%2“ ist keine Zahl: gib 134 3/4, 539/4 oder 134,75 ein.</translation>
    </message>
    <message>
        <source>%1 leave after row %2: their lower row is %3, which they do not cover.</source>
        <translation>%1 gehen nach Scanlinie %2 hinaus: ihre untere Scanlinie ist %3, die sie nicht mehr abdecken.</translation>
    </message>
    <message>
        <source>%1 are active on row %2: the row lies from their upper end down to, not including, their lower end.</source>
        <translation>%1 sind auf Scanlinie %2 aktiv: die Scanlinie liegt zwischen ihrem oberen Ende und, ausschließlich, ihrem unteren Ende.</translation>
    </message>
    <message>
        <source>edge %1 lies at x = %2 on row %3: its x on row %4 plus 1/m.</source>
        <translation>Kante %1 liegt auf Scanlinie %3 bei x = %2: ihr x auf Scanlinie %4 plus 1/m.</translation>
    </message>
</context>
<context>
    <name>ComparePanel</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Rule:</source>
        <translation>Regel:</translation>
    </message>
    <message>
        <source>Rounding:</source>
        <translation>Rundung:</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source> Row %1 under %2: crossings %3; runs %4. %5.</source>
        <translation> Scanlinie %1 unter %2: Kreuzungspunkte %3; Spannen %4. %5.</translation>
    </message>
    <message>
        <source> The same columns are painted all the same.</source>
        <translation> Trotzdem werden dieselben Spalten gemalt.</translation>
    </message>
    <message>
        <source> Row %1 is the same under both.</source>
        <translation> Scanlinie %1 ist unter beiden gleich.</translation>
    </message>
</context>
<context>
    <name>EdgeCase</name>
    <message>
        <source>the lowest vertex (the leftmost of them): the first edge rises from it and is kept whole; its row is the bottom row, which is not scanned</source>
        <translation>der tiefste Eckpunkt (der linke davon): die erste Kante steigt von ihm auf und bleibt ganz; seine Scanlinie ist die unterste, die nicht abgetastet wird</translation>
    </message>
    <message>
        <source>the lowest vertex (the leftmost of them): the first edge runs level along the bottom row and is kept whole; the bottom row is not scanned</source>
        <translation>der tiefste Eckpunkt (der linke davon): die erste Kante läuft waagerecht entlang der untersten Scanlinie und bleibt ganz; die unterste Scanlinie wird nicht abgetastet</translation>
    </message>
    <message>
        <source>the lowest vertex, repeated by the next one: the first edge has no length and is kept whole; the bottom row is not scanned</source>
        <translation>der tiefste Eckpunkt, vom nächsten wiederholt: die erste Kante hat keine Länge und bleibt ganz; die unterste Scanlinie wird nicht abgetastet</translation>
    </message>
    <message>
        <source>repeated by the next vertex: the edge between them has no length and is left out; the repeat decides what this row meets</source>
        <translation>vom nächsten Eckpunkt wiederholt: die Kante dazwischen hat keine Länge und wird weggelassen; die Wiederholung entscheidet, was diese Scanlinie trifft</translation>
    </message>
    <message>
        <source>starts a level edge: left out; the vertex at the other end of the level stretch decides what this row meets</source>
        <translation>beginnt eine waagerechte Kante: weggelassen; der Eckpunkt am anderen Ende des waagerechten Abschnitts entscheidet, was diese Scanlinie trifft</translation>
    </message>
    <message>
        <source>starts a level edge along the top row: left out; the top row is not scanned</source>
        <translation>beginnt eine waagerechte Kante entlang der obersten Scanlinie: weggelassen; die oberste Scanlinie wird nicht abgetastet</translation>
    </message>
    <message>
        <source>starts a level edge along the bottom row: left out; the bottom row is not scanned</source>
        <translation>beginnt eine waagerechte Kante entlang der untersten Scanlinie: weggelassen; die unterste Scanlinie wird nicht abgetastet</translation>
    </message>
    <message>
        <source>level with every vertex back to the lowest one, on the bottom row: the edge rises from it and is kept whole; the bottom row is not scanned</source>
        <translation>auf gleicher Höhe wie alle Eckpunkte zurück bis zum tiefsten, auf der untersten Scanlinie: die Kante steigt von ihm auf und bleibt ganz; die unterste Scanlinie wird nicht abgetastet</translation>
    </message>
    <message>
        <source>the outline goes down through this vertex: the edge starts one row below it, so this row meets the outline once here, on the edge coming in</source>
        <translation>der Umriss geht durch diesen Eckpunkt nach unten: die Kante beginnt eine Scanlinie darunter, also trifft diese Scanlinie den Umriss hier einmal, auf der ankommenden Kante</translation>
    </message>
    <message>
        <source>ends a level step on the way down: the edge starts one row below it, so this row meets the outline once, where the level step begins</source>
        <translation>beendet eine waagerechte Stufe auf dem Weg nach unten: die Kante beginnt eine Scanlinie darunter, also trifft diese Scanlinie den Umriss einmal, wo die Stufe beginnt</translation>
    </message>
    <message>
        <source>the outline goes up through this vertex: the edge starts one row above it, so this row meets the outline once here, on the edge coming in</source>
        <translation>der Umriss geht durch diesen Eckpunkt nach oben: die Kante beginnt eine Scanlinie darüber, also trifft diese Scanlinie den Umriss hier einmal, auf der ankommenden Kante</translation>
    </message>
    <message>
        <source>ends a level step on the way up: the edge starts one row above it, so this row meets the outline once, where the level step begins</source>
        <translation>beendet eine waagerechte Stufe auf dem Weg nach oben: die Kante beginnt eine Scanlinie darüber, also trifft diese Scanlinie den Umriss einmal, wo die Stufe beginnt</translation>
    </message>
    <message>
        <source>lower than both neighbours: the edge is kept whole, so this row meets the outline twice here, once on each edge</source>
        <translation>tiefer als beide Nachbarn: die Kante bleibt ganz, also trifft diese Scanlinie den Umriss hier zweimal, einmal auf jeder Kante</translation>
    </message>
    <message>
        <source>ends a level edge lower than the outline on both sides: the edge is kept whole, so this row meets the outline at both ends of the level edge</source>
        <translation>beendet eine waagerechte Kante, die tiefer liegt als der Umriss auf beiden Seiten: die Kante bleibt ganz, also trifft diese Scanlinie den Umriss an beiden Enden der waagerechten Kante</translation>
    </message>
    <message>
        <source>lower than both neighbours, on the bottom row: the edge is kept whole; the bottom row is not scanned</source>
        <translation>tiefer als beide Nachbarn, auf der untersten Scanlinie: die Kante bleibt ganz; die unterste Scanlinie wird nicht abgetastet</translation>
    </message>
    <message>
        <source>ends a level edge along the bottom row: the edge rises from it and is kept whole; the bottom row is not scanned</source>
        <translation>beendet eine waagerechte Kante entlang der untersten Scanlinie: die Kante steigt von ihm auf und bleibt ganz; die unterste Scanlinie wird nicht abgetastet</translation>
    </message>
    <message>
        <source>higher than both neighbours: the edge is kept whole, so this row meets the outline twice here, once on each edge</source>
        <translation>höher als beide Nachbarn: die Kante bleibt ganz, also trifft diese Scanlinie den Umriss hier zweimal, einmal auf jeder Kante</translation>
    </message>
    <message>
        <source>ends a level edge higher than the outline on both sides: the edge is kept whole, so this row meets the outline at both ends of the level edge</source>
        <translation>beendet eine waagerechte Kante, die höher liegt als der Umriss auf beiden Seiten: die Kante bleibt ganz, also trifft diese Scanlinie den Umriss an beiden Enden der waagerechten Kante</translation>
    </message>
    <message>
        <source>higher than both neighbours, on the top row: the edge is kept whole; the top row is not scanned</source>
        <translation>höher als beide Nachbarn, auf der obersten Scanlinie: die Kante bleibt ganz; die oberste Scanlinie wird nicht abgetastet</translation>
    </message>
    <message>
        <source>ends a level edge along the top row: the edge goes down from it and is kept whole; the top row is not scanned</source>
        <translation>beendet eine waagerechte Kante entlang der obersten Scanlinie: die Kante geht von ihm nach unten und bleibt ganz; die oberste Scanlinie wird nicht abgetastet</translation>
    </message>
    <message>
        <source>level with the lowest vertex: the closing edge runs along the bottom row back to it and is kept whole; the bottom row is not scanned</source>
        <translation>auf gleicher Höhe wie der tiefste Eckpunkt: die schließende Kante läuft entlang der untersten Scanlinie zu ihm zurück und bleibt ganz; die unterste Scanlinie wird nicht abgetastet</translation>
    </message>
    <message>
        <source>repeats the lowest vertex: the closing edge has no length and is kept whole; the bottom row is not scanned</source>
        <translation>wiederholt den tiefsten Eckpunkt: die schließende Kante hat keine Länge und bleibt ganz; die unterste Scanlinie wird nicht abgetastet</translation>
    </message>
    <message>
        <source>the outline goes down through this vertex: kept whole, the row meets the outline twice here</source>
        <translation>der Umriss geht durch diesen Eckpunkt nach unten: ganz übernommen, die Scanlinie trifft den Umriss hier zweimal</translation>
    </message>
    <message>
        <source>the outline goes up through this vertex: kept whole, the row meets the outline twice here</source>
        <translation>der Umriss geht durch diesen Eckpunkt nach oben: ganz übernommen, die Scanlinie trifft den Umriss hier zweimal</translation>
    </message>
    <message>
        <source>level with the vertex before, the edge leaves downward: kept whole</source>
        <translation>auf gleicher Höhe wie der Eckpunkt davor, die Kante geht nach unten weg: ganz übernommen</translation>
    </message>
    <message>
        <source>level with the vertex before, the edge rises: left out</source>
        <translation>auf gleicher Höhe wie der Eckpunkt davor, die Kante steigt: weggelassen</translation>
    </message>
    <message>
        <source>the closing edge lies on the bottom row after an edge that comes down: shortened by that row it meets no row at all, so it is left out</source>
        <translation>die schließende Kante liegt auf der untersten Scanlinie nach einer Kante, die herunterkommt: um diese Scanlinie verkürzt, trifft sie gar keine Scanlinie mehr und wird weggelassen</translation>
    </message>
</context>
<context>
    <name>EdgeTable</name>
    <message>
        <source>Pair</source>
        <translation>Paar</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Rule case</source>
        <translation>Fall der Regel</translation>
    </message>
    <message>
        <source>%1, closing edge: %2</source>
        <translation>%1, schließende Kante: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, closing edge: shown after Check</source>
        <translation>%1, schließende Kante: nach „Prüfen“ gezeigt</translation>
    </message>
    <message>
        <source>%1: shown after Check</source>
        <translation>%1: nach „Prüfen“ gezeigt</translation>
    </message>
</context>
<context>
    <name>EdgeTablesPanel</name>
    <message>
        <source>edge %1 (%2, %3, %4)</source>
        <translation>Kante %1 (%2, %3, %4)</translation>
    </message>
    <message>
        <source>edge %1</source>
        <translation>Kante %1</translation>
    </message>
    <message>
        <source>edge %1: %2 to %3</source>
        <translation>Kante %1: %2 bis %3</translation>
    </message>
    <message>
        <source>The edge tables are shown again when the exercise is over.</source>
        <translation>Die Kantentabellen erscheinen wieder, wenn die Übung vorbei ist.</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Play steps</source>
        <translation>Schritte abspielen</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>x as a fraction, 134 3/4 or 539/4, or a decimal, 134.75</source>
        <translation>x als Bruch, 134 3/4 oder 539/4, oder als Dezimalzahl, 134,75</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Nächste Frage</translation>
    </message>
    <message>
        <source>Edge table (ET)</source>
        <translation>Kantentabelle (ET)</translation>
    </message>
    <message>
        <source>A bucket a row, each entry (lower row, x, 1/m)</source>
        <translation>Ein Fach je Scanlinie, jeder Eintrag (untere Scanlinie, x, 1/m)</translation>
    </message>
    <message>
        <source>Bucket</source>
        <translation>Fach</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Kante</translation>
    </message>
    <message>
        <source>(lower, x, 1/m)</source>
        <translation>(unten, x, 1/m)</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>1/m</source>
        <translation>1/m</translation>
    </message>
    <message>
        <source>Lower row</source>
        <translation>Untere Linie</translation>
    </message>
    <message>
        <source>Leaves</source>
        <translation>Verlässt</translation>
    </message>
    <message>
        <source>Pause steps</source>
        <translation>Schritte anhalten</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Scanlinie %1</translation>
    </message>
    <message>
        <source>Active edge table (AET)</source>
        <translation>Aktive Kantentabelle (AET)</translation>
    </message>
    <message>
        <source>after the sort, x on this row</source>
        <translation>nach dem Sortieren, x auf dieser Scanlinie</translation>
    </message>
    <message>
        <source>after taking in</source>
        <translation>nach dem Aufnehmen</translation>
    </message>
    <message>
        <source>after dropping</source>
        <translation>nach dem Entfernen</translation>
    </message>
    <message>
        <source>after adding 1/m, x on row %1</source>
        <translation>nach Addieren von 1/m, x auf Scanlinie %1</translation>
    </message>
    <message>
        <source>Active edge table (AET) at row %1, %2</source>
        <translation>Aktive Kantentabelle (AET) auf Scanlinie %1, %2</translation>
    </message>
    <message>
        <source>after this row</source>
        <translation>nach dieser Scanlinie</translation>
    </message>
    <message>
        <source>Take in: nothing, no edge starts on row %1</source>
        <translation>Aufnehmen: nichts, auf Scanlinie %1 beginnt keine Kante</translation>
    </message>
    <message>
        <source>Take in: %1</source>
        <translation>Aufnehmen: %1</translation>
    </message>
    <message>
        <source>Drop: nothing, no edge ends on row %1</source>
        <translation>Entfernen: nichts, auf Scanlinie %1 endet keine Kante</translation>
    </message>
    <message>
        <source>Drop: %1, lower row %2 reached</source>
        <translation>Entfernen: %1, untere Scanlinie %2 erreicht</translation>
    </message>
    <message>
        <source>Sort: into x order, %1</source>
        <translation>Sortieren: nach x geordnet, %1</translation>
    </message>
    <message>
        <source>Sort: already in x order</source>
        <translation>Sortieren: schon nach x geordnet</translation>
    </message>
    <message>
        <source>Pair and fill: nothing: the top row is the outline&apos;s</source>
        <translation>Paaren und füllen: nichts: die oberste Scanlinie gehört zum Umriss</translation>
    </message>
    <message>
        <source>Pair and fill: nothing painted</source>
        <translation>Paaren und füllen: nichts gemalt</translation>
    </message>
    <message>
        <source>Pair and fill: paints %1</source>
        <translation>Paaren und füllen: malt %1</translation>
    </message>
    <message>
        <source>edge %1 to %2</source>
        <translation>Kante %1 auf %2</translation>
    </message>
    <message>
        <source>Add 1/m: nothing active</source>
        <translation>1/m addieren: nichts aktiv</translation>
    </message>
    <message>
        <source>Add 1/m: %1</source>
        <translation>1/m addieren: %1</translation>
    </message>
    <message>
        <source>%1 Edge tables: %2 of %3 right.</source>
        <translation>%1 Kantentabellen: %2 von %3 richtig.</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>no pairs</source>
        <translation>keine Paare</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 Paar</translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation>%1 Paare</translation>
    </message>
    <message>
        <source>no crossings</source>
        <translation>keine Kreuzungspunkte</translation>
    </message>
    <message>
        <source>1 crossing</source>
        <translation>1 Kreuzungspunkt</translation>
    </message>
    <message>
        <source>%1 crossings</source>
        <translation>%1 Kreuzungspunkte</translation>
    </message>
    <message>
        <source>no runs</source>
        <translation>keine Spannen</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 Spanne</translation>
    </message>
    <message>
        <source>%1 runs</source>
        <translation>%1 Spannen</translation>
    </message>
    <message>
        <source>1 mark</source>
        <translation>1 Markierung</translation>
    </message>
    <message>
        <source>%1 marks</source>
        <translation>%1 Markierungen</translation>
    </message>
    <message>
        <source>not at all</source>
        <translation>gar nicht</translation>
    </message>
    <message>
        <source>once</source>
        <translation>einmal</translation>
    </message>
    <message>
        <source>twice</source>
        <translation>zweimal</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1-mal</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Closing edge from %1: %2.</source>
        <translation>Schließende Kante von %1: %2.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The row meets the outline %1 at %2.</source>
        <translation>Die Scanlinie trifft den Umriss %1 bei %2.</translation>
    </message>
    <message>
        <source>The row meets the outline %1 along the level stretch %2 to %3.</source>
        <translation>Die Scanlinie trifft den Umriss %1 entlang des waagerechten Abschnitts %2 bis %3.</translation>
    </message>
    <message>
        <source>closing edge from %1: %2</source>
        <translation>schließende Kante von %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Right: the row meets no edge.</source>
        <translation>Richtig: Die Scanlinie trifft keine Kante.</translation>
    </message>
    <message>
        <source>Right: both crossings marked.</source>
        <translation>Richtig: beide Kreuzungspunkte markiert.</translation>
    </message>
    <message>
        <source>Right: all %1 crossings marked.</source>
        <translation>Richtig: alle %1 Kreuzungspunkte markiert.</translation>
    </message>
    <message>
        <source>no marks</source>
        <translation>keine Markierungen</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 von %2 richtig</translation>
    </message>
    <message>
        <source>Wrong: %1.</source>
        <translation>Falsch: %1.</translation>
    </message>
    <message>
        <source>Wrong: %1, %2 missed.</source>
        <translation>Falsch: %1, %2 übersehen.</translation>
    </message>
    <message>
        <source>Row %1 meets %2: %3, %4.</source>
        <translation>Scanlinie %1 trifft %2: %3, %4.</translation>
    </message>
    <message>
        <source>Row %1 meets %2 (%3): %4, %5.</source>
        <translation>Scanlinie %1 trifft %2 (%3): %4, %5.</translation>
    </message>
    <message>
        <source>The vertex rule&apos;s case at %1 is asked next.</source>
        <translation>Nach dem Fall der Eckpunktregel bei %1 wird als Nächstes gefragt.</translation>
    </message>
    <message>
        <source>The vertex rule&apos;s cases at %1 are asked next.</source>
        <translation>Nach den Fällen der Eckpunktregel bei %1 wird als Nächstes gefragt.</translation>
    </message>
    <message>
        <source>Right: that is the case.</source>
        <translation>Richtig: Das ist der Fall.</translation>
    </message>
    <message>
        <source>Wrong: that is not the case.</source>
        <translation>Falsch: Das ist nicht der Fall.</translation>
    </message>
    <message>
        <source>Row %1 is the top row, which the fill does not scan.</source>
        <translation>Scanlinie %1 ist die oberste, die die Füllung nicht abtastet.</translation>
    </message>
    <message>
        <source>Row %1 is the bottom row, which the fill does not scan.</source>
        <translation>Scanlinie %1 ist die unterste, die die Füllung nicht abtastet.</translation>
    </message>
    <message>
        <source>Row %1: the top row, not scanned.</source>
        <translation>Scanlinie %1: die oberste, nicht abgetastet.</translation>
    </message>
    <message>
        <source>Row %1: the bottom row, not scanned.</source>
        <translation>Scanlinie %1: die unterste, nicht abgetastet.</translation>
    </message>
    <message>
        <source>Row %1: above the polygon.</source>
        <translation>Scanlinie %1: über dem Polygon.</translation>
    </message>
    <message>
        <source>Row %1: below the polygon.</source>
        <translation>Scanlinie %1: unter dem Polygon.</translation>
    </message>
    <message>
        <source>Row %1: crossings %2, %3; the edges at V%4 do not meet it.</source>
        <translation>Scanlinie %1: Kreuzungspunkte %2, %3; die Kanten an V%4 treffen sie nicht.</translation>
    </message>
    <message>
        <source>Row %1: crossings %2, %3; the edges at V%4 meet it %5, at %6.</source>
        <translation>Scanlinie %1: Kreuzungspunkte %2, %3; die Kanten an V%4 treffen sie %5, bei %6.</translation>
    </message>
    <message>
        <source>runs %1</source>
        <translation>Spannen %1</translation>
    </message>
    <message>
        <source>%1 Type it as a fraction or a decimal, then Check.</source>
        <translation>%1 Gib es als Bruch oder Dezimalzahl ein, dann „Prüfen“.</translation>
    </message>
    <message>
        <source>%1 Pick each such edge, then Check.</source>
        <translation>%1 Wähle jede solche Kante, dann „Prüfen“.</translation>
    </message>
    <message>
        <source>Where does row %1 meet the outline? Mark each crossing, then Check.</source>
        <translation>Wo trifft Scanlinie %1 den Umriss? Markiere jeden Kreuzungspunkt, dann „Prüfen“.</translation>
    </message>
    <message>
        <source>Which case does the vertex rule give the closing edge, leaving %1?</source>
        <translation>Welchen Fall gibt die Eckpunktregel der schließenden Kante, die %1 verlässt?</translation>
    </message>
    <message>
        <source>Which case does the vertex rule give the edge leaving %1?</source>
        <translation>Welchen Fall gibt die Eckpunktregel der Kante, die %1 verlässt?</translation>
    </message>
    <message>
        <source>Crossings: %1 of %2 rows right; rule: %3 of %4; edge tables: %5 of %6</source>
        <translation>Kreuzungspunkte: %1 von %2 Scanlinien richtig; Regel: %3 von %4; Kantentabellen: %5 von %6</translation>
    </message>
    <message>
        <source>Crossings: %1 of %2 rows right; rule: %3 of %4</source>
        <translation>Kreuzungspunkte: %1 von %2 Scanlinien richtig; Regel: %3 von %4</translation>
    </message>
</context>
<context>
    <name>ExerciseBar</name>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Nächste Frage</translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>Ergebnisse kopieren</translation>
    </message>
</context>
<context>
    <name>ExercisePanel</name>
    <message>
        <source>x, as 134 3/4, 539/4 or 134.75</source>
        <translation>x, als 134 3/4, 539/4 oder 134,75</translation>
    </message>
    <message>
        <source>Type the x first, as a fraction or a decimal.</source>
        <translation>Gib zuerst x ein, als Bruch oder Dezimalzahl.</translation>
    </message>
    <message>
        <source>Choose a case first: press its digit, 1 to %1, or click it.</source>
        <translation>Wähle zuerst einen Fall: drücke seine Ziffer, 1 bis %1, oder klicke ihn an.</translation>
    </message>
    <message>
        <source>This question asks for a number: type it in the answer box.</source>
        <translation>Diese Frage verlangt eine Zahl: gib sie in das Antwortfeld ein.</translation>
    </message>
    <message>
        <source>This question asks for edges: tick them in the list.</source>
        <translation>Diese Frage verlangt Kanten: hake sie in der Liste an.</translation>
    </message>
    <message>
        <source>This question asks for a case: press its digit, or click it.</source>
        <translation>Diese Frage verlangt einen Fall: drücke seine Ziffer oder klicke ihn an.</translation>
    </message>
    <message>
        <source>Checked: N asks the next question.</source>
        <translation>Geprüft: N stellt die nächste Frage.</translation>
    </message>
    <message>
        <source>Mark the crossings on row %1, the row framed in orange.</source>
        <translation>Markiere die Kreuzungspunkte auf Scanlinie %1, der orange umrahmten.</translation>
    </message>
    <message>
        <source>Column %1 of row %2, %3: Space marks or unmarks it, Shift+Space marks it twice; Enter checks.</source>
        <translation>Spalte %1 von Scanlinie %2, %3: Leertaste markiert oder entfernt die Markierung, Umschalt+Leertaste markiert zweimal; Eingabe prüft.</translation>
    </message>
    <message>
        <source>not marked</source>
        <translation>nicht markiert</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>markiert</translation>
    </message>
    <message>
        <source>marked twice</source>
        <translation>zweimal markiert</translation>
    </message>
    <message>
        <source>The results were copied to the clipboard: 1 question, a header line first.</source>
        <translation>Die Ergebnisse wurden in die Zwischenablage kopiert: 1 Frage, zuerst eine Kopfzeile.</translation>
    </message>
    <message>
        <source>The results were copied to the clipboard: %1 questions, a header line first.</source>
        <translation>Die Ergebnisse wurden in die Zwischenablage kopiert: %1 Fragen, zuerst eine Kopfzeile.</translation>
    </message>
    <message>
        <source>No row of this polygon to ask about.</source>
        <translation>Zu diesem Polygon gibt es keine Scanlinie zum Fragen.</translation>
    </message>
    <message>
        <source>N asks the next question.</source>
        <translation>N stellt die nächste Frage.</translation>
    </message>
    <message>
        <source>Click a pixel of row %1 in the picture to mark a crossing there, Shift+click to mark it twice (or Left and Right move along it, Space marks); Enter checks, N asks the next question.</source>
        <translation>Klicke ein Pixel von Scanlinie %1 im Bild an, um dort einen Kreuzungspunkt zu markieren, Umschalt+Klick markiert zweimal (oder Links und Rechts bewegen entlang der Linie, Leertaste markiert); Eingabe prüft, N stellt die nächste Frage.</translation>
    </message>
    <message>
        <source>Type x in the box (Tab reaches it): a whole number, a fraction, a mixed fraction or a decimal to the nearest 0.01; Enter checks, N asks the next question.</source>
        <translation>Gib x in das Feld ein (Tab erreicht es): eine ganze Zahl, einen Bruch, eine gemischte Zahl oder eine Dezimalzahl auf 0,01 genau; Eingabe prüft, N stellt die nächste Frage.</translation>
    </message>
    <message>
        <source>Tick each such edge in the list (Tab reaches it, Space ticks); Enter checks, N asks the next question.</source>
        <translation>Hake jede solche Kante in der Liste an (Tab erreicht sie, Leertaste hakt an); Eingabe prüft, N stellt die nächste Frage.</translation>
    </message>
    <message>
        <source>Press the digit of the case, or click it; Enter checks, N asks the next question.</source>
        <translation>Drücke die Ziffer des Falls oder klicke ihn an; Eingabe prüft, N stellt die nächste Frage.</translation>
    </message>
    <message>
        <source>%1 marked &amp;nbsp; %2 right &amp;nbsp; %3 wrong &amp;nbsp; %4 missed</source>
        <translation>%1 markiert &amp;nbsp; %2 richtig &amp;nbsp; %3 falsch &amp;nbsp; %4 übersehen</translation>
    </message>
    <message>
        <source>Case %1</source>
        <translation>Fall %1</translation>
    </message>
    <message>
        <source>Key: %1.</source>
        <translation>Taste: %1.</translation>
    </message>
    <message>
        <source>edge %1: (%2, %3) to (%4, %5)</source>
        <translation>Kante %1: (%2, %3) bis (%4, %5)</translation>
    </message>
    <message>
        <source>Drag to move the picture, turn the wheel to zoom; C brings the vertex back to the middle.</source>
        <translation>Ziehen verschiebt das Bild, das Mausrad zoomt; C holt den Eckpunkt in die Mitte zurück.</translation>
    </message>
    <message>
        <source>Drag to move the picture, turn the wheel to zoom; C moves along the row.</source>
        <translation>Ziehen verschiebt das Bild, das Mausrad zoomt; C geht entlang der Scanlinie weiter.</translation>
    </message>
    <message>
        <source>Drag to move the picture, turn the wheel to zoom; C centres the next mark or crossing when they do not all fit.</source>
        <translation>Ziehen verschiebt das Bild, das Mausrad zoomt; C zeigt die nächste Markierung oder den nächsten Kreuzungspunkt in der Mitte, wenn nicht alle hineinpassen.</translation>
    </message>
    <message>
        <source>Click a pixel of row %1 to mark a crossing there, Shift+click to mark it twice; or Left and Right move the column cursor along it, Space marks. Drag to move the picture, turn the wheel to zoom; C moves along the row.</source>
        <translation>Klicke ein Pixel von Scanlinie %1 an, um dort einen Kreuzungspunkt zu markieren, Umschalt+Klick markiert zweimal; oder Links und Rechts bewegen den Spaltenzeiger entlang der Linie, Leertaste markiert. Ziehen verschiebt das Bild, das Mausrad zoomt; C geht entlang der Scanlinie weiter.</translation>
    </message>
</context>
<context>
    <name>FillChoice</name>
    <message>
        <source>Fillora&apos;s rule</source>
        <translation>Filloras Regel</translation>
    </message>
    <message>
        <source>Previous vertex only</source>
        <translation>Nur der vorige Eckpunkt</translation>
    </message>
    <message>
        <source>No shortening</source>
        <translation>Ohne Verkürzung</translation>
    </message>
    <message>
        <source>Shortened start as a new point</source>
        <translation>Verkürzter Anfang, neuer Punkt</translation>
    </message>
    <message>
        <source>Textbook edge tables</source>
        <translation>Kantentabellen des Lehrbuchs</translation>
    </message>
    <message>
        <source>Toward the edge&apos;s first point</source>
        <translation>Zum ersten Kantenpunkt</translation>
    </message>
    <message>
        <source>To the nearest column</source>
        <translation>Zur nächsten Spalte</translation>
    </message>
    <message>
        <source>Pixel centres</source>
        <translation>Pixelmitten</translation>
    </message>
    <message>
        <source>toward the edge&apos;s first point</source>
        <translation>zum ersten Kantenpunkt</translation>
    </message>
    <message>
        <source>to the nearest column</source>
        <translation>zur nächsten Spalte</translation>
    </message>
    <message>
        <source>pixel centres</source>
        <translation>Pixelmitten</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp)</source>
        <translation>PNG-Bilder (*.png);;JPEG-Bilder (*.jpg *.jpeg);;BMP-Bilder (*.bmp)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1: %2</source>
        <translation>Das Bild konnte nicht unter %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>RowSteps</name>
    <message>
        <source>Previous row</source>
        <translation>Linie hoch</translation>
    </message>
    <message>
        <source>Next row</source>
        <translation>Linie runter</translation>
    </message>
    <message>
        <source>Previous vertex row</source>
        <translation>Ecke darüber</translation>
    </message>
    <message>
        <source>Next vertex row</source>
        <translation>Ecke darunter</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Start</translation>
    </message>
    <message>
        <source> rows/s</source>
        <translation> Linien/s</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>RowTexts</name>
    <message>
        <source>Row %1 (rows %2 to %3)</source>
        <translation>Scanlinie %1 (Scanlinien %2 bis %3)</translation>
    </message>
    <message>
        <source>Fillora&apos;s rule, crossings as found: %1</source>
        <translation>Filloras Regel, Kreuzungspunkte wie gefunden: %1</translation>
    </message>
    <message>
        <source>Crossings as found: %1</source>
        <translation>Kreuzungspunkte wie gefunden: %1</translation>
    </message>
    <message>
        <source>Sorted: %1</source>
        <translation>Sortiert: %1</translation>
    </message>
    <message>
        <source>Two or fewer crossings: not sorted</source>
        <translation>Zwei oder weniger Kreuzungspunkte: nicht sortiert</translation>
    </message>
    <message>
        <source>Runs painted: %1</source>
        <translation>Gemalte Spannen: %1</translation>
    </message>
    <message>
        <source>No rows to scan</source>
        <translation>Keine Scanlinien abzutasten</translation>
    </message>
    <message>
        <source>Row %1 (rows %2 to %3): the top row, which the fill does not scan</source>
        <translation>Scanlinie %1 (Scanlinien %2 bis %3): die oberste, die die Füllung nicht abtastet</translation>
    </message>
    <message>
        <source>Row %1 (rows %2 to %3): the bottom row, which the fill does not scan</source>
        <translation>Scanlinie %1 (Scanlinien %2 bis %3): die unterste, die die Füllung nicht abtastet</translation>
    </message>
</context>
<context>
    <name>RuleCompare</name>
    <message>
        <source>on the edge</source>
        <translation>auf der Kante</translation>
    </message>
    <message>
        <source>half a column left of the edge</source>
        <translation>eine halbe Spalte links von der Kante</translation>
    </message>
    <message>
        <source>half a column right of the edge</source>
        <translation>eine halbe Spalte rechts von der Kante</translation>
    </message>
    <message>
        <source>a third</source>
        <translation>ein Drittel</translation>
    </message>
    <message>
        <source>a quarter</source>
        <translation>ein Viertel</translation>
    </message>
    <message>
        <source>a fifth</source>
        <translation>ein Fünftel</translation>
    </message>
    <message>
        <source>a sixth</source>
        <translation>ein Sechstel</translation>
    </message>
    <message>
        <source>a seventh</source>
        <translation>ein Siebtel</translation>
    </message>
    <message>
        <source>an eighth</source>
        <translation>ein Achtel</translation>
    </message>
    <message>
        <source>a ninth</source>
        <translation>ein Neuntel</translation>
    </message>
    <message>
        <source>a tenth</source>
        <translation>ein Zehntel</translation>
    </message>
    <message>
        <source>%1 thirds</source>
        <translation>%1 Drittel</translation>
    </message>
    <message>
        <source>%1 quarters</source>
        <translation>%1 Viertel</translation>
    </message>
    <message>
        <source>%1 fifths</source>
        <translation>%1 Fünftel</translation>
    </message>
    <message>
        <source>%1 sixths</source>
        <translation>%1 Sechstel</translation>
    </message>
    <message>
        <source>%1 sevenths</source>
        <translation>%1 Siebtel</translation>
    </message>
    <message>
        <source>%1 eighths</source>
        <translation>%1 Achtel</translation>
    </message>
    <message>
        <source>%1 ninths</source>
        <translation>%1 Neuntel</translation>
    </message>
    <message>
        <source>%1 tenths</source>
        <translation>%1 Zehntel</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neun</translation>
    </message>
    <message>
        <source>%1 of a column left of the edge</source>
        <translation>%1 einer Spalte links von der Kante</translation>
    </message>
    <message>
        <source>%1 of a column right of the edge</source>
        <translation>%1 einer Spalte rechts von der Kante</translation>
    </message>
    <message>
        <source>the edge from %1 to %2 is left out, so this row does not meet it</source>
        <translation>die Kante von %1 bis %2 wird weggelassen, also trifft diese Scanlinie sie nicht</translation>
    </message>
    <message>
        <source>the vertex %1 is met twice, so the runs on this row swap inside and outside</source>
        <translation>der Eckpunkt %1 wird zweimal getroffen, also tauschen die Spannen auf dieser Scanlinie innen und außen</translation>
    </message>
    <message>
        <source>the level edge from %1 to %2 is met at both ends, so the runs on this row swap inside and outside</source>
        <translation>die waagerechte Kante von %1 bis %2 wird an beiden Enden getroffen, also tauschen die Spannen auf dieser Scanlinie innen und außen</translation>
    </message>
    <message>
        <source>the edge from %1 to %2 crosses this row at %3 instead of %4</source>
        <translation>die Kante von %1 bis %2 kreuzt diese Scanlinie bei %3 statt bei %4</translation>
    </message>
    <message>
        <source>the pair starts at %1, %2 on that row, and its line from there to %3 meets row %4 at %5, not at the edge&apos;s %6</source>
        <translation>das Paar beginnt bei %1, %2 auf jener Scanlinie, und seine Gerade von dort bis %3 trifft Scanlinie %4 bei %5, nicht bei %6 wie die Kante</translation>
    </message>
    <message>
        <source>1 crossing: it has no partner, so nothing is painted on this row</source>
        <translation>1 Kreuzungspunkt: er hat keinen Partner, also wird auf dieser Scanlinie nichts gemalt</translation>
    </message>
    <message>
        <source>%1 crossings: the last has no partner, so its run is not painted</source>
        <translation>%1 Kreuzungspunkte: der letzte hat keinen Partner, also wird seine Spanne nicht gemalt</translation>
    </message>
    <message>
        <source>no crossings, so nothing is painted on this row</source>
        <translation>keine Kreuzungspunkte, also wird auf dieser Scanlinie nichts gemalt</translation>
    </message>
    <message>
        <source>the textbook leaves out the edge&apos;s lower end, row %1, so this row meets the outline at %2 once, as Fillora&apos;s shortening does</source>
        <translation>das Lehrbuch lässt das untere Ende der Kante weg, Scanlinie %1, also trifft diese Scanlinie den Umriss bei %2 einmal, wie es Filloras Verkürzung tut</translation>
    </message>
    <message>
        <source>the textbook leaves out the level edge from %1 to %2 and the lower end at %1, so this row meets the outline at %2 once, where Fillora&apos;s shortening meets it at %1</source>
        <translation>das Lehrbuch lässt die waagerechte Kante von %1 bis %2 und das untere Ende bei %1 weg, also trifft diese Scanlinie den Umriss einmal bei %2, wo Filloras Verkürzung ihn bei %1 trifft</translation>
    </message>
    <message>
        <source>the textbook leaves out the lower ends of both edges at %1, so this row does not meet the outline there, where Fillora meets it twice</source>
        <translation>das Lehrbuch lässt die unteren Enden beider Kanten bei %1 weg, also trifft diese Scanlinie den Umriss dort nicht, wo Fillora ihn zweimal trifft</translation>
    </message>
    <message>
        <source>the textbook leaves out the lower ends of both edges at the level edge from %1 to %2, so this row does not meet the outline there, where Fillora meets it twice</source>
        <translation>das Lehrbuch lässt die unteren Enden beider Kanten an der waagerechten Kante von %1 bis %2 weg, also trifft diese Scanlinie den Umriss dort nicht, wo Fillora ihn zweimal trifft</translation>
    </message>
    <message>
        <source>the pixel-centre rule paints from %1, the first column whose centre is inside</source>
        <translation>die Pixelmitten-Regel malt ab %1, der ersten Spalte, deren Mitte innen liegt</translation>
    </message>
    <message>
        <source>the run paints from %1 instead of %2</source>
        <translation>die Spanne malt ab %1 statt ab %2</translation>
    </message>
    <message>
        <source>the pixel-centre rule paints to %1, the last column whose centre is inside</source>
        <translation>die Pixelmitten-Regel malt bis %1, der letzten Spalte, deren Mitte innen liegt</translation>
    </message>
    <message>
        <source>the run paints to %1 instead of %2</source>
        <translation>die Spanne malt bis %1 statt bis %2</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>the textbook paints %1, Fillora %2</source>
        <translation>das Lehrbuch malt %1, Fillora %2</translation>
    </message>
    <message>
        <source>the edge from %1 to %2 meets this row under one choice only</source>
        <translation>die Kante von %1 bis %2 trifft diese Scanlinie nur unter einer der beiden Wahlen</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: %2 of %3 rows differs</source>
        <translation>%1: %2 von %3 Scanlinien weicht ab</translation>
    </message>
    <message>
        <source>%1: %2 of %3 rows differ</source>
        <translation>%1: %2 von %3 Scanlinien weichen ab</translation>
    </message>
</context>
<context>
    <name>ScanHelp</name>
    <message>
        <source>The note of the lesson opened: what to look at in its fill. It is hidden during exercises, since it tells their answers.</source>
        <translation>Die Notiz der geöffneten Lektion: worauf du bei ihrer Füllung achten sollst. Während der Übungen ist sie verborgen, weil sie deren Antworten verrät.</translation>
    </message>
    <message>
        <source>The polygon the view follows, one of those the last Fill filled. With Apply for all objects, every polygon filled is listed here.</source>
        <translation>Das Polygon, dem die Ansicht folgt, eines von denen, die das letzte Füllen gefüllt hat. Mit „Auf alle Objekte anwenden“ steht hier jedes gefüllte Polygon.</translation>
    </message>
    <message>
        <source>Two ways of looking at the same fill: Fillora&apos;s edge list with the vertex rule&apos;s case for every vertex, or the textbook&apos;s edge tables (ET and AET).</source>
        <translation>Zwei Blicke auf dieselbe Füllung: Filloras Kantenliste mit dem Fall der Eckpunktregel für jeden Eckpunkt, oder die Kantentabellen des Lehrbuchs (ET und AET).</translation>
    </message>
    <message>
        <source>The edge list: each pair of points the fill entered, numbered, from where to where, and for every vertex the case of the vertex rule that decided how its edge was entered. The pairs that meet the current row are highlighted.</source>
        <translation>Die Kantenliste: jedes Punktepaar, das die Füllung eingetragen hat, nummeriert, von wo bis wo, und für jeden Eckpunkt der Fall der Eckpunktregel, der entschied, wie seine Kante eingetragen wurde. Die Paare, die die aktuelle Scanlinie treffen, sind hervorgehoben.</translation>
    </message>
    <message>
        <source>The same polygon as the textbook fills it: the edge table (ET) of buckets, the active edge table (AET) at the current row with exact fractions, and the row&apos;s five steps. Step goes through the steps one at a time.</source>
        <translation>Dasselbe Polygon, wie das Lehrbuch es füllt: die Kantentabelle (ET) mit ihren Fächern, die aktive Kantentabelle (AET) auf der aktuellen Scanlinie mit exakten Brüchen und die fünf Schritte der Scanlinie. „Schritt“ geht die Schritte einzeln durch.</translation>
    </message>
    <message>
        <source>The textbook&apos;s edge table: for each row where edges begin, a bucket of entries (lower row, x, 1/m). The entries that enter on the current row are highlighted.</source>
        <translation>Die Kantentabelle des Lehrbuchs: für jede Scanlinie, auf der Kanten beginnen, ein Fach mit Einträgen (untere Scanlinie, x, 1/m). Die Einträge, die auf der aktuellen Scanlinie hinzukommen, sind hervorgehoben.</translation>
    </message>
    <message>
        <source>The textbook&apos;s active edge table at the current row, in x order: each edge&apos;s exact x, the column used, 1/m and its lower row. Entries that leave after this row are marked.</source>
        <translation>Die aktive Kantentabelle des Lehrbuchs auf der aktuellen Scanlinie, nach x geordnet: das exakte x jeder Kante, die verwendete Spalte, 1/m und ihre untere Scanlinie. Einträge, die nach dieser Scanlinie hinausgehen, sind markiert.</translation>
    </message>
    <message>
        <source>The drawing area around the current row, magnified: the rows up to it as the fill left them, the row&apos;s crossings circled, its vertices framed in green. Drag it to move it, turn the wheel to zoom; C centres the next crossing. In an exercise, click a pixel of the row to mark a crossing.</source>
        <translation>Die Zeichenfläche um die aktuelle Scanlinie, vergrößert: die Scanlinien bis zu ihr, wie die Füllung sie hinterlassen hat, ihre Kreuzungspunkte eingekreist, ihre Eckpunkte grün umrahmt. Ziehen verschiebt das Bild, das Mausrad zoomt; C holt den nächsten Kreuzungspunkt in die Mitte. In einer Übung klickst du ein Pixel der Scanlinie an, um einen Kreuzungspunkt zu markieren.</translation>
    </message>
    <message>
        <source>What the fill did on the current row: its crossings in the edge list&apos;s order, sorted, and the runs painted between pairs of crossings. In an exercise, the question, its choices and the verdict.</source>
        <translation>Was die Füllung auf der aktuellen Scanlinie getan hat: ihre Kreuzungspunkte in der Reihenfolge der Kantenliste, sortiert, und die zwischen Paaren von Kreuzungspunkten gemalten Spannen. In einer Übung die Frage, ihre Auswahl und das Urteil.</translation>
    </message>
    <message>
        <source>The row shown. Step with the buttons, the arrow keys, Page Up and Page Down, Home and End; Play steps by itself.</source>
        <translation>Die gezeigte Scanlinie. Schalte mit den Knöpfen, den Pfeiltasten, Bild auf und Bild ab, Pos1 und Ende weiter; „Abspielen“ geht von selbst weiter.</translation>
    </message>
    <message>
        <source>Jumps to the row of the polygon&apos;s vertex above: the rows where the vertex rule decides.</source>
        <translation>Springt zur Scanlinie des nächsthöheren Eckpunkts des Polygons: zu den Scanlinien, auf denen die Eckpunktregel entscheidet.</translation>
    </message>
    <message>
        <source>Jumps to the row of the polygon&apos;s vertex below: the rows where the vertex rule decides.</source>
        <translation>Springt zur Scanlinie des nächsttieferen Eckpunkts des Polygons: zu den Scanlinien, auf denen die Eckpunktregel entscheidet.</translation>
    </message>
    <message>
        <source>Exercise mode: the class predicts where a row meets the outline or which case of the vertex rule applies, and Check compares the answer with the fill. The answer stays hidden until then.</source>
        <translation>Übungsmodus: die Klasse sagt voraus, wo eine Scanlinie den Umriss trifft oder welcher Fall der Eckpunktregel gilt, und „Prüfen“ vergleicht die Antwort mit der Füllung. Bis dahin bleibt die Antwort verborgen.</translation>
    </message>
    <message>
        <source>How many questions were answered right since Fillora started.</source>
        <translation>Wie viele Fragen seit dem Start von Fillora richtig beantwortet wurden.</translation>
    </message>
    <message>
        <source>Works the last fill again under another vertex rule, rounding or the textbook&apos;s edge tables, and shows the rows where it differs, and why. D and Shift+D jump to those rows.</source>
        <translation>Berechnet die letzte Füllung noch einmal unter einer anderen Eckpunktregel, Rundung oder mit den Kantentabellen des Lehrbuchs und zeigt die Scanlinien, auf denen sie abweicht, und warum. D und Umschalt+D springen zu diesen Scanlinien.</translation>
    </message>
    <message>
        <source>How large the magnified picture shows each pixel, 2x to 16x.</source>
        <translation>Wie groß das vergrößerte Bild jedes Pixel zeigt, 2x bis 16x.</translation>
    </message>
    <message>
        <source>Paints the last Fill&apos;s polygons on the drawing area as the chosen rule fills them: an experiment, which Erase takes away like any fill.</source>
        <translation>Malt die Polygone des letzten Füllens so auf die Zeichenfläche, wie die gewählte Regel sie füllt: ein Versuch, den „Löschen“ wie jede Füllung wieder entfernt.</translation>
    </message>
    <message>
        <source>Puts the trace, a line for every row scanned, on the clipboard as tab-separated text, to paste into a spreadsheet.</source>
        <translation>Legt das Protokoll, eine Zeile für jede abgetastete Scanlinie, als tabulatorgetrennten Text in die Zwischenablage, zum Einfügen in eine Tabellenkalkulation.</translation>
    </message>
    <message>
        <source>Writes the trace, a line for every row scanned, to a CSV file.</source>
        <translation>Schreibt das Protokoll, eine Zeile für jede abgetastete Scanlinie, in eine CSV-Datei.</translation>
    </message>
    <message>
        <source>Writes the main drawing area&apos;s picture to a PNG, JPEG or BMP file.</source>
        <translation>Schreibt das Bild der Zeichenfläche des Hauptfensters in eine PNG-, JPEG- oder BMP-Datei.</translation>
    </message>
    <message>
        <source>The questions answered right since Fillora started.</source>
        <translation>Die seit dem Start von Fillora richtig beantworteten Fragen.</translation>
    </message>
    <message>
        <source>The rule and rounding the fill is compared with.</source>
        <translation>Die Regel und Rundung, mit der die Füllung verglichen wird.</translation>
    </message>
    <message>
        <source>What the last command of the view did.</source>
        <translation>Was der letzte Befehl der Ansicht getan hat.</translation>
    </message>
    <message>
        <source>The pair&apos;s number in the edge list, from 1; &quot;-&quot; for an edge the vertex rule left out.</source>
        <translation>Die Nummer des Paares in der Kantenliste, ab 1; „-“ für eine Kante, die die Eckpunktregel weggelassen hat.</translation>
    </message>
    <message>
        <source>Where the pair starts: its vertex, or for a shortened edge the point where it crosses the next row.</source>
        <translation>Wo das Paar beginnt: sein Eckpunkt, oder bei einer verkürzten Kante der Punkt, an dem sie die nächste Scanlinie kreuzt.</translation>
    </message>
    <message>
        <source>Where the pair ends: the edge&apos;s other vertex.</source>
        <translation>Wo das Paar endet: der andere Eckpunkt der Kante.</translation>
    </message>
    <message>
        <source>The vertex the edge leaves and the vertex rule&apos;s case there: what the vertex is, how its edge was entered (whole, shortened by a row, or left out) and what the vertex&apos;s row meets.</source>
        <translation>Der Eckpunkt, den die Kante verlässt, und der Fall der Eckpunktregel dort: was für ein Eckpunkt er ist, wie seine Kante eingetragen wurde (ganz, um eine Scanlinie verkürzt oder weggelassen) und was die Scanlinie des Eckpunkts trifft.</translation>
    </message>
    <message>
        <source>The bucket: the row on which its edges become active, their upper end.</source>
        <translation>Das Fach: die Scanlinie, auf der seine Kanten aktiv werden, ihr oberes Ende.</translation>
    </message>
    <message>
        <source>The edge, numbered from 1 along the outline from V0.</source>
        <translation>Die Kante, ab 1 entlang des Umrisses von V0 an nummeriert.</translation>
    </message>
    <message>
        <source>The entry: the row of the edge&apos;s lower end, which it does not cover; x at its upper end; 1/m, the change of x from one row to the next.</source>
        <translation>Der Eintrag: die Scanlinie des unteren Endes der Kante, die sie nicht abdeckt; x an ihrem oberen Ende; 1/m, die Änderung von x von einer Scanlinie zur nächsten.</translation>
    </message>
    <message>
        <source>The edge&apos;s exact x on this row, as a mixed fraction.</source>
        <translation>Das exakte x der Kante auf dieser Scanlinie, als gemischter Bruch.</translation>
    </message>
    <message>
        <source>The column that x gives under the rounding chosen: with pixel centres, the first painted for a left crossing and the last for a right one.</source>
        <translation>Die Spalte, die dieses x unter der gewählten Rundung ergibt: bei Pixelmitten die erste gemalte für einen linken Kreuzungspunkt und die letzte für einen rechten.</translation>
    </message>
    <message>
        <source>1/m = dx / dy: what is added to x from one row to the next.</source>
        <translation>1/m = dx / dy: was von einer Scanlinie zur nächsten zu x addiert wird.</translation>
    </message>
    <message>
        <source>The row of the edge&apos;s lower end, which it does not cover: the entry is dropped there.</source>
        <translation>Die Scanlinie des unteren Endes der Kante, die sie nicht abdeckt: dort wird der Eintrag entfernt.</translation>
    </message>
    <message>
        <source>&quot;after this row&quot; for the entries that leave the AET after this row.</source>
        <translation>„nach dieser Scanlinie“ bei den Einträgen, die die AET nach dieser Scanlinie verlassen.</translation>
    </message>
    <message>
        <source>The scan view shows how the last Fill computed its polygons, row by row. F1 opens the guide at the scan view.</source>
        <translation>Die Scanlinien-Ansicht zeigt, wie das letzte Füllen seine Polygone berechnet hat, Scanlinie für Scanlinie. F1 öffnet die Anleitung bei der Scanlinien-Ansicht.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>What&apos;s This?</source>
        <translation>Was ist das?</translation>
    </message>
</context>
<context>
    <name>ScanKeyboard</name>
    <message>
        <source>Key: Space, once Tab has reached it.</source>
        <translation>Taste: Leertaste, sobald Tab es erreicht hat.</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>The polygon of the last Fill that the view follows.</source>
        <translation>Das Polygon der letzten Füllung, dem die Ansicht folgt.</translation>
    </message>
    <message>
        <source>Keys: the arrow keys, once Tab has reached it.</source>
        <translation>Tasten: die Pfeiltasten, sobald Tab es erreicht hat.</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabellen</translation>
    </message>
    <message>
        <source>Which table shows: the edge list, or the textbook&apos;s edge tables.</source>
        <translation>Welche Tabelle sichtbar ist: die Kantenliste oder die Kantentabellen des Lehrbuchs.</translation>
    </message>
    <message>
        <source>Keys: Left and Right choose the table, once Tab has reached it.</source>
        <translation>Tasten: Links und Rechts wählen die Tabelle, sobald Tab sie erreicht hat.</translation>
    </message>
    <message>
        <source>Edge list</source>
        <translation>Kantenliste</translation>
    </message>
    <message>
        <source>The pairs of points the fill entered, with the vertex rule&apos;s case of each.</source>
        <translation>Die Punktpaare, die die Füllung eingetragen hat, mit dem Fall der Eckpunktregel für jedes.</translation>
    </message>
    <message>
        <source>Keys: the arrow keys scroll it, once Tab has reached it.</source>
        <translation>Tasten: die Pfeiltasten blättern darin, sobald Tab es erreicht hat.</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Shows the next of the textbook&apos;s steps on this row, then the next row.</source>
        <translation>Zeigt den nächsten Schritt des Lehrbuchs auf dieser Scanlinie, danach die nächste Scanlinie.</translation>
    </message>
    <message>
        <source>Steps on through the textbook&apos;s steps by itself, or pauses.</source>
        <translation>Geht die Schritte des Lehrbuchs von selbst durch oder hält an.</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Questions on the textbook&apos;s edge tables, checked against them.</source>
        <translation>Fragen zu den Kantentabellen des Lehrbuchs, an ihnen geprüft.</translation>
    </message>
    <message>
        <source>Edges to pick</source>
        <translation>Kanten zur Auswahl</translation>
    </message>
    <message>
        <source>The edges to pick from for the question asked.</source>
        <translation>Die Kanten, aus denen man für die gestellte Frage wählt.</translation>
    </message>
    <message>
        <source>Keys: the arrow keys choose, Space ticks, once Tab has reached it.</source>
        <translation>Tasten: die Pfeiltasten wählen, die Leertaste hakt an, sobald Tab sie erreicht hat.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>The x asked for, as a fraction or a decimal.</source>
        <translation>Das gefragte x, als Bruch oder Dezimalzahl.</translation>
    </message>
    <message>
        <source>Keys: type the answer, once Tab has reached it.</source>
        <translation>Tasten: die Antwort eintippen, sobald Tab es erreicht hat.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Checks the answer to the textbook&apos;s question.</source>
        <translation>Prüft die Antwort auf die Frage zum Lehrbuch.</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Nächste Frage</translation>
    </message>
    <message>
        <source>Asks the next question on the textbook&apos;s tables.</source>
        <translation>Stellt die nächste Frage zu den Tabellen des Lehrbuchs.</translation>
    </message>
    <message>
        <source>Edge table</source>
        <translation>Kantentabelle</translation>
    </message>
    <message>
        <source>The textbook&apos;s edge table: a bucket a row.</source>
        <translation>Die Kantentabelle des Lehrbuchs: ein Fach je Scanlinie.</translation>
    </message>
    <message>
        <source>Active edge table</source>
        <translation>Aktive Kantentabelle</translation>
    </message>
    <message>
        <source>The textbook&apos;s active edges on the row shown, in x order.</source>
        <translation>Die aktiven Kanten des Lehrbuchs auf der gezeigten Scanlinie, nach x geordnet.</translation>
    </message>
    <message>
        <source>Magnified picture</source>
        <translation>Vergrößertes Bild</translation>
    </message>
    <message>
        <source>The drawing area around the current row, as the fill left it after that row.</source>
        <translation>Die Zeichenfläche um die aktuelle Scanlinie, wie die Füllung sie nach dieser Scanlinie hinterlassen hat.</translation>
    </message>
    <message>
        <source>Keys: C centres the next crossing or vertex; in an exercise Left and Right move the column cursor, Space marks.</source>
        <translation>Tasten: C zeigt den nächsten Kreuzungspunkt oder Eckpunkt in der Mitte; in einer Übung bewegen Links und Rechts den Spaltenzeiger, die Leertaste markiert.</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>What the fill did on the row shown, and an exercise&apos;s question, choices and verdict.</source>
        <translation>Was die Füllung auf der gezeigten Scanlinie getan hat, und Frage, Auswahl und Urteil einer Übung.</translation>
    </message>
    <message>
        <source>Keys: the arrow keys scroll them, once Tab has reached them.</source>
        <translation>Tasten: die Pfeiltasten blättern darin, sobald Tab sie erreicht hat.</translation>
    </message>
    <message>
        <source>The edges to pick from for the exercise&apos;s question on the textbook&apos;s tables.</source>
        <translation>Die Kanten, aus denen man für die Übungsfrage zu den Tabellen des Lehrbuchs wählt.</translation>
    </message>
    <message>
        <source>The x the exercise asks for, as a fraction or a decimal; Enter checks.</source>
        <translation>Das x, nach dem die Übung fragt, als Bruch oder Dezimalzahl; Eingabe prüft.</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Scanlinie</translation>
    </message>
    <message>
        <source>The row shown: the rows the fill scans, top to bottom.</source>
        <translation>Die gezeigte Scanlinie: die Scanlinien, die die Füllung abtastet, von oben nach unten.</translation>
    </message>
    <message>
        <source>Keys: the arrow keys, Page Up, Page Down, Home, End.</source>
        <translation>Tasten: die Pfeiltasten, Bild auf, Bild ab, Pos1, Ende.</translation>
    </message>
    <message>
        <source>Previous row</source>
        <translation>Vorige Scanlinie</translation>
    </message>
    <message>
        <source>Shows the row above.</source>
        <translation>Zeigt die Scanlinie darüber.</translation>
    </message>
    <message>
        <source>Key: Up or Left.</source>
        <translation>Taste: Hoch oder Links.</translation>
    </message>
    <message>
        <source>Next row</source>
        <translation>Nächste Scanlinie</translation>
    </message>
    <message>
        <source>Shows the row below.</source>
        <translation>Zeigt die Scanlinie darunter.</translation>
    </message>
    <message>
        <source>Key: Down or Right.</source>
        <translation>Taste: Runter oder Rechts.</translation>
    </message>
    <message>
        <source>Previous vertex row</source>
        <translation>Scanlinie der Ecke darüber</translation>
    </message>
    <message>
        <source>Shows the row of the vertex above, where the vertex rule decides.</source>
        <translation>Zeigt die Scanlinie des Eckpunkts darüber, wo die Eckpunktregel entscheidet.</translation>
    </message>
    <message>
        <source>Next vertex row</source>
        <translation>Scanlinie der Ecke darunter</translation>
    </message>
    <message>
        <source>Shows the row of the vertex below, where the vertex rule decides.</source>
        <translation>Zeigt die Scanlinie des Eckpunkts darunter, wo die Eckpunktregel entscheidet.</translation>
    </message>
    <message>
        <source>Steps on through the rows by itself, or pauses.</source>
        <translation>Geht die Scanlinien von selbst durch oder hält an.</translation>
    </message>
    <message>
        <source>Key: Space.</source>
        <translation>Taste: Leertaste.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>How many rows a second Play steps.</source>
        <translation>Wie viele Scanlinien je Sekunde „Abspielen“ weitergeht.</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Exercise mode: questions on the polygon shown, checked against the fill.</source>
        <translation>Übungsmodus: Fragen zum gezeigten Polygon, an der Füllung geprüft.</translation>
    </message>
    <message>
        <source>Checks the answer.</source>
        <translation>Prüft die Antwort.</translation>
    </message>
    <message>
        <source>Key: Enter.</source>
        <translation>Taste: Eingabe.</translation>
    </message>
    <message>
        <source>Asks the next question.</source>
        <translation>Stellt die nächste Frage.</translation>
    </message>
    <message>
        <source>Key: N.</source>
        <translation>Taste: N.</translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>Ergebnisse kopieren</translation>
    </message>
    <message>
        <source>Puts every question asked and its answer on the clipboard.</source>
        <translation>Legt jede gestellte Frage und ihre Antwort in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>The vertex rule to work the fill again under, and compare.</source>
        <translation>Die Eckpunktregel, unter der die Füllung noch einmal berechnet und verglichen wird.</translation>
    </message>
    <message>
        <source>Keys: the arrow keys, once Tab has reached it; D and Shift+D go to the rows that differ.</source>
        <translation>Tasten: die Pfeiltasten, sobald Tab es erreicht hat; D und Umschalt+D gehen zu den abweichenden Scanlinien.</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>The rounding of the crossings to work the fill again under.</source>
        <translation>Die Rundung der Kreuzungspunkte, unter der die Füllung noch einmal berechnet wird.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>How large the picture shows each pixel.</source>
        <translation>Wie groß das Bild jedes Pixel zeigt.</translation>
    </message>
    <message>
        <source>Paint with this rule</source>
        <translation>Mit dieser Regel malen</translation>
    </message>
    <message>
        <source>Paints the last Fill&apos;s polygons on the drawing area as the rule chosen fills them.</source>
        <translation>Malt die Polygone der letzten Füllung so auf die Zeichenfläche, wie die gewählte Regel sie füllt.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Puts the trace on the clipboard as tab-separated text.</source>
        <translation>Legt das Protokoll als tabulatorgetrennten Text in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Save trace</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>Writes the trace to a CSV file.</source>
        <translation>Schreibt das Protokoll in eine CSV-Datei.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Writes the drawing area&apos;s picture to an image file.</source>
        <translation>Schreibt das Bild der Zeichenfläche in eine Bilddatei.</translation>
    </message>
</context>
<context>
    <name>ScanMagnifier</name>
    <message>
        <source>Press C for the next crossing (%1 of %2)</source>
        <translation>C drücken für den nächsten Kreuzungspunkt (%1 von %2)</translation>
    </message>
    <message>
        <source>Press C for the next column with a crossing or a vertex (%1 of %2)</source>
        <translation>C drücken für die nächste Spalte mit Kreuzungspunkt oder Eckpunkt (%1 von %2)</translation>
    </message>
    <message>
        <source>Press C to move along the row (%1 of %2)</source>
        <translation>C drücken, um entlang der Scanlinie weiterzugehen (%1 von %2)</translation>
    </message>
    <message>
        <source>Press C for the next mark or crossing (%1 of %2)</source>
        <translation>C drücken für die nächste Markierung oder den nächsten Kreuzungspunkt (%1 von %2)</translation>
    </message>
    <message>
        <source>Drag to move the picture, turn the wheel to zoom; C centres the next crossing or vertex when they do not all fit.</source>
        <translation>Ziehen verschiebt das Bild, das Mausrad zoomt; C zeigt den nächsten Kreuzungspunkt oder Eckpunkt in der Mitte, wenn nicht alle hineinpassen.</translation>
    </message>
</context>
<context>
    <name>ScanView</name>
    <message>
        <source>Fillora scan view</source>
        <translation>Fillora – Scanlinien-Ansicht</translation>
    </message>
    <message>
        <source>No fill to show yet: draw a polygon and press Fill.</source>
        <translation>Noch keine Füllung zu zeigen: zeichne ein Polygon und drücke „Füllen“.</translation>
    </message>
    <message>
        <source>Polygon:</source>
        <translation>Polygon:</translation>
    </message>
    <message>
        <source>Edge list</source>
        <translation>Kantenliste</translation>
    </message>
    <message>
        <source>Edge tables</source>
        <translation>Kantentabellen</translation>
    </message>
    <message>
        <source>zoom </source>
        <translation>Zoom </translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save trace…</source>
        <translation>Protokoll speichern…</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Paint with this rule</source>
        <translation>Mit dieser Regel malen</translation>
    </message>
    <message>
        <source>Polygon %1</source>
        <translation>Polygon %1</translation>
    </message>
    <message>
        <source>Lesson: %1</source>
        <translation>Lektion: %1</translation>
    </message>
    <message>
        <source>Float in a window of its own</source>
        <translation>In einem eigenen Fenster</translation>
    </message>
    <message>
        <source>Dock beside the drawing</source>
        <translation>Neben der Zeichnung andocken</translation>
    </message>
    <message>
        <source>Dock below the drawing</source>
        <translation>Unter der Zeichnung andocken</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Export worksheet…</source>
        <translation>Arbeitsblatt exportieren…</translation>
    </message>
    <message>
        <source>Print worksheet…</source>
        <translation>Arbeitsblatt drucken…</translation>
    </message>
</context>
<context>
    <name>ScanWords</name>
    <message>
        <source>Not filled: a polygon needs 3 to 50 vertices.</source>
        <translation>Nicht gefüllt: ein Polygon braucht 3 bis 50 Eckpunkte.</translation>
    </message>
    <message>
        <source>Vertices, from the leftmost of the lowest: %1</source>
        <translation>Eckpunkte, ab dem linken der tiefsten: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 (pair %2: %3 to %4)</source>
        <translation>%1 (Paar %2: %3 bis %4)</translation>
    </message>
    <message>
        <source>pair %1: level, at its first point&apos;s column, %2</source>
        <translation>Paar %1: waagerecht, in der Spalte seines ersten Punkts, %2</translation>
    </message>
    <message>
        <source>pair %1: </source>
        <translation>Paar %1: </translation>
    </message>
</context>
<context>
    <name>TraceExport</name>
    <message>
        <source>The trace was copied to the clipboard: %1 rows, a header line first.</source>
        <translation>Das Protokoll wurde in die Zwischenablage kopiert: %1 Zeilen, zuerst eine Kopfzeile.</translation>
    </message>
    <message>
        <source>Save trace</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The trace could not be saved to %1: %2</source>
        <translation>Das Protokoll konnte nicht unter %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Row %1 crosses the outline at columns ____ , ____ ; the runs painted are ____</source>
        <translation>Scanlinie %1 kreuzt den Umriss in den Spalten ____ , ____ ; die gemalten Spannen sind ____</translation>
    </message>
    <message>
        <source>Which case does the vertex rule give the closing edge, leaving %1? ____</source>
        <translation>Welchen Fall gibt die Eckpunktregel der schließenden Kante, die %1 verlässt? ____</translation>
    </message>
    <message>
        <source>Which case does the vertex rule give the edge leaving %1? ____</source>
        <translation>Welchen Fall gibt die Eckpunktregel der Kante, die %1 verlässt? ____</translation>
    </message>
    <message>
        <source>Row %1 crosses the outline at columns %2; the runs painted are %3.</source>
        <translation>Scanlinie %1 kreuzt den Umriss in den Spalten %2; die gemalten Spannen sind %3.</translation>
    </message>
    <message>
        <source>Polygon %1</source>
        <translation>Polygon %1</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Name: ______________________________</source>
        <translation>Name: ______________________________</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>The drawing, part %1 of %2</source>
        <translation>Die Zeichnung, Teil %1 von %2</translation>
    </message>
    <message>
        <source>Untitled drawing</source>
        <translation>Unbenannte Zeichnung</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Worksheet settings</source>
        <translation>Einstellungen des Arbeitsblatts</translation>
    </message>
    <message>
        <source>Questions beyond the lesson&apos;s:</source>
        <translation>Fragen über die der Lektion hinaus:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Startwert:</translation>
    </message>
    <message>
        <source>Answer key on a page of its own</source>
        <translation>Lösungen auf einer eigenen Seite</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier:</translation>
    </message>
    <message>
        <source>There is no polygon to put on a worksheet.</source>
        <translation>Es gibt kein Polygon für ein Arbeitsblatt.</translation>
    </message>
    <message>
        <source>Export worksheet</source>
        <translation>Arbeitsblatt exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The worksheet could not be saved to %1: %2</source>
        <translation>Das Arbeitsblatt konnte nicht unter %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <translation>Arbeitsblatt drucken</translation>
    </message>
</context>
</TS>
