// Prints what the Khronos validator finds wrong in the named .glb files, and fails if any has an error.
const fs = require('fs');
const validator = require('gltf-validator');

const ERROR = 0;

async function main(paths) {
    for (const path of paths) {
        const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(path)));
        const errors = report.issues.messages.filter(message => message.severity === ERROR);
        for (const error of errors.slice(0, 5)) {
            console.error(`${path}: ${error.pointer}: ${error.message}`);
            process.exitCode = 1;
        }
    }
}

main(process.argv.slice(2));
