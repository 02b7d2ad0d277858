import { describe, expect, it } from 'vitest';
import { photoFile } from './drive-photos';

const PNG = 'iVBORw0KGgo=';

describe('a photo taken from the cloud drive', () => {
  it.each([
    ['image/png', 'Navy.png'],
    ['image/jpeg', 'Navy.jpg'],
    ['image/gif', 'Navy.gif'],
    ['image/webp', 'Navy.webp'],
  ])('of type %s becomes the file %s with its bytes', async (type, name) => {
    const file = photoFile({ name: 'Navy', dataUrl: `data:${type};base64,${PNG}` });
    expect(file?.name).toBe(name);
    expect(file?.type).toBe(type);
    expect(new Uint8Array(await (file as File).arrayBuffer())).toEqual(
      Uint8Array.from(atob(PNG), (c) => c.charCodeAt(0)),
    );
  });

  it.each([
    ['an SVG picture', `data:image/svg+xml;base64,${btoa('<svg onload="alert(1)"/>')}`],
    ['a page', `data:text/html;base64,${btoa('<script>')}`],
    ['a percent-encoded picture', 'data:image/png,%89PNG'],
    ['a type that names an object property', `data:constructor;base64,${PNG}`],
    ['a body that is not base64', 'data:image/png;base64,iVBO!Rw0K'],
    ['a control character in the body', 'data:image/png;base64,iVBO\u0000Rw0K'],
    ['no data URL', 'https://drive.example/photo.png'],
  ])('is no file when it is %s', (_what, dataUrl) => {
    expect(photoFile({ name: 'Navy', dataUrl })).toBeNull();
  });
});
