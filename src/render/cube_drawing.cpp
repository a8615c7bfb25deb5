// Drawing a box of the cube batches face by face, and the textures of a piece's cubes.
#include "render/cube_drawing.h"

#include "render/vertex_batches.h"
#include "view/device_resources.h"

// Draws a box as strips of two triangles and picks the textures for a piece's cubes. Each call
// takes a whole box from the walk, even when only some faces are drawn, so separate front and side
// passes each need their own walk.
void DrawBoxFaces(Device& device, BatchWalk& walk, Texture* frontTexture, Texture* sideTexture,
                  BoxFaces faces) {
    const int32_t first = TakeBox(walk);
    if (faces != BoxFaces::Sides) {
        device.SetTexture(frontTexture);
        device.DrawTriangleStrip(static_cast<uint32_t>(first), 2);
    }
    if (faces == BoxFaces::Front) {
        return;
    }
    device.SetTexture(sideTexture);
    for (int32_t face = 1; face < 6; ++face) {
        device.DrawTriangleStrip(static_cast<uint32_t>(first + face * VerticesPerFace), 2);
    }
}

Texture* PieceFrontTexture(const Piece& piece, int32_t row, int32_t column) {
    if (piece.PieceKind == Ordinary) {
        return LetterTextures[piece.Letters[row][column]];
    }
    // Bonus pictures are stored from index 0, so kind 1 takes the first.
    return BonusTextures[piece.PieceKind - 1];
}

Texture* PieceSideTexture(const Piece& piece) {
    if (piece.PieceKind == Ordinary) {
        return OverlayTexture;
    }
    return BonusTextures[piece.PieceKind - 1];
}
