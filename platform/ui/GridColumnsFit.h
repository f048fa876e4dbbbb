#pragma once
// Column widths given in twips were made for another font: a grid widens each column it
// shows, where needed, so that its heading and the texts of its rows show whole.

class FlexGrid;

void WidenColumnsToText(FlexGrid& grid);
